#ifndef ManualExampleH
#define ManualExampleH

#include <QString>

#include "T2_Directories.h"
#include "T2_InputData.h"
#include "T2_MaterialList.h"

// The worked example of the manual: a timber-frame wall of built-in materials, entered from
// the inside (plasterboard, vapour retarder sd 2 m, mineral wool, OSB, wood fibre board), with
// or without its vapour retarder. Ids of the built-in database; the foil's width follows from
// its sd value.
namespace ManualExample {

const unsigned int RETARDER_ID = 1102;
const std::pair<unsigned int, double> LAYERS[] = {{601, 0.0125}, {RETARDER_ID, 0}, {282, 0.16}, {612, 0.015}, {288, 0.06}};

inline QString builtinDatabase() {
	return Directories::resourcesRootDir() + "/DB_materials/builtin_materials.t2m";
}

inline InputData wall(const MaterialList& materials, bool withRetarder) {
	InputData input;
	for (const auto& [id, width] : LAYERS) {
		if (id != RETARDER_ID || withRetarder)
			input.m_layers.emplace_back(*materials.getFromId(id), width);
	}
	input.check();
	return input;
}

} // namespace ManualExample

#endif // ManualExampleH
