/*
 * Fills combo boxes from MinimumHeatResistance: the two DIN 4108-2 editions with their version as
 * int item data, and for one edition its construction kinds with the kind as int data and the
 * description as both text and tool tip.
 */
#include "T2_MinHeatResCombos.h"

#include <QComboBox>

namespace MinHeatResCombos {

void addVersions(QComboBox* versions) {
	for (MinimumHeatResistance::StandardVersion version : { MinimumHeatResistance::DIN4108_2_2004,
															 MinimumHeatResistance::DIN4108_2_2013 })
		versions->addItem(MinimumHeatResistance::sourceDescription(version), int(version));
}

void setKinds(QComboBox* kinds, MinimumHeatResistance::StandardVersion version) {
	kinds->clear();
	for (MinimumHeatResistance::ConstructionKind kind : MinimumHeatResistance::possibleConstructions(version)) {
		const QString description = MinimumHeatResistance::description(version, kind);
		kinds->addItem(description, int(kind));
		// count() - 1 is the index of the item just added.
		kinds->setItemData(kinds->count() - 1, description, Qt::ToolTipRole);
	}
}

} // namespace MinHeatResCombos
