#include "T2_ClimateUndoHelpers.h"

#include <algorithm>
#include <utility>

#include "T2_ConstructionTableWidget.h"
#include "T2_Project.h"

void selectClimateColumn(ConstructionTableWidget* table, bool inside) {
	if (table == nullptr)
		return;
	// the outside is the last column: n + 1 for n layers, 2 without layers
	const int layerCount = int(Project::instance().document()->m_inputData.m_layers.size());
	table->setCurrentCell(0, inside ? 0 : std::max(layerCount + 1, 2));
}

bool sameClimate(const AssessmentConditions& a, const AssessmentConditions& b) {
	// a typed period length is an edit however close it is to the stored one
	return a.type() == b.type() && a.isEqual(b) && a.condensationTime(true) == b.condensationTime(true)
		&& a.evaporationTime(true) == b.evaporationTime(true);
}

bool exchangeDocumentClimate(AssessmentConditions& held) {
	AssessmentConditions& current = Project::instance().document()->m_inputData.m_assessmentConditions;
	if (sameClimate(current, held))
		return false;
	std::swap(current, held);
	return true;
}
