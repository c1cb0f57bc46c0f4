#include "T2_UndoClimateAll.h"

#include "T2_ClimateEditWidget.h"
#include "T2_ClimateGroups.h"
#include "T2_ClimateUndoHelpers.h"
#include "T2_Project.h"

namespace {

/*! The climate with the preset on one side. Under custom conditions only that
	side changes, and the conditions stay custom: applying the standard again
	would reset values of the other side that match no preset.
*/
AssessmentConditions withPreset(AssessmentConditions climate, BoundaryClimateType preset, bool inside) {
	if (preset == BCT_None)
		return climate;
	if (climate.type() != AssessmentConditions::ST_Custom) {
		climate.setType(climate.type(), preset);
		return climate;
	}
	BoundaryCondition condition;
	if (!climateGroups().get(preset, !inside, condition))
		return climate;
	if (inside)
		climate.setCondensationInsideCond(condition);
	else
		climate.setCondensationOutsideCond(condition);
	climate.setStoredType(AssessmentConditions::ST_Custom);
	return climate;
}

} // namespace

T2_UndoClimateAll::T2_UndoClimateAll(ConstructionTableWidget* table, ClimateEditWidget* climateWidget,
									 BoundaryClimateType type, const QString& text, bool inside) :
	T2_UndoCommandBase(text),
	m_table(table),
	m_climateWidget(climateWidget),
	m_inside(inside),
	m_condensationPeriod(climateWidget->isCondensationPeriod()),
	m_conditions(withPreset(theDocument()->m_inputData.m_assessmentConditions, type, inside))
{
	// the preset the side has already would add an entry that changes nothing
	const AssessmentConditions& current = theDocument()->m_inputData.m_assessmentConditions;
	m_valid = !sameClimate(current, m_conditions);
}

T2_UndoClimateAll::~T2_UndoClimateAll() {
}

void T2_UndoClimateAll::undo() {
	redo();
}

void T2_UndoClimateAll::redo() {
	m_climateWidget->m_enableUndo = false;
	selectClimateColumn(m_table, m_inside);
	const bool changed = exchangeDocumentClimate(m_conditions);
	m_climateWidget->setAssessmentPeriod(m_condensationPeriod);
	m_climateWidget->setAssessmentCondition(theDocument()->m_inputData.m_assessmentConditions.type(), changed);
	if (changed)
		theProject()->setModified(Project::MT_Data);
	m_climateWidget->m_enableUndo = true;
}
