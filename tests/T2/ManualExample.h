#ifndef ManualExampleH
#define ManualExampleH

#include <iterator>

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

// The wall of the manual's note on slices: expanded polystyrene outside aerated concrete blocks
// (gypsum plaster, blocks 350, EPS 040, synthetic resin render), its insulation entered as one layer
// or in equal slices.
const std::pair<unsigned int, double> RENDERED_WALL[] = {{104, 0.015}, {511, 0.24}, {285, 0.1}, {107, 0.005}};
const std::size_t INSULATION = 2;

inline InputData renderedWall(const MaterialList& materials, int insulationSlices) {
	InputData input;
	for (std::size_t i = 0; i < std::size(RENDERED_WALL); ++i) {
		const auto& [id, width] = RENDERED_WALL[i];
		const int slices = i == INSULATION ? insulationSlices : 1;
		for (int k = 0; k < slices; ++k)
			input.m_layers.emplace_back(*materials.getFromId(id), width / slices);
	}
	input.check();
	return input;
}

} // namespace ManualExample

#endif // ManualExampleH
