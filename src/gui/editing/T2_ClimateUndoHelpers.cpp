/*
 * Moves a table's selection onto a side's climate column and swaps a held copy of the assessment
 * conditions with the document's, so one call both applies the held values and keeps the old ones.
 */
#include "T2_ClimateUndoHelpers.h"

#include <utility>

#include "T2_ConstructionTableWidget.h"
#include "T2_Project.h"

void selectClimateColumn(ConstructionTableWidget* table, bool inside) {
	if (table == nullptr)
		return;
	const int layerCount = int(Project::instance().document()->m_inputData.m_layers.size());
	table->setCurrentCell(0, inside ? 0 : layerCount + 1);
}

bool exchangeDocumentClimate(AssessmentConditions& held) {
	AssessmentConditions& current = Project::instance().document()->m_inputData.m_assessmentConditions;
	// Returns false without swapping when type and values already match.
	if (current.type() == held.type() && current.isEqual(held))
		return false;
	std::swap(current, held);
	return true;
}
