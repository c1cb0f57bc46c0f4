#include "T2_UndoAssessmentType.h"

#include "T2_AssessmentTypeWidget.h"
#include "T2_ClimateUndoHelpers.h"
#include "T2_Project.h"

namespace {

/*! The climate with the standard and the period lengths. The standard is set
	last, after the lengths have re-detected one from the values: a new or a
	DIN standard is applied (a DIN standard again sets the parts a project file
	left out), custom conditions are only kept, since applying them again would
	reset values that match no preset.
*/
AssessmentConditions withStandard(AssessmentConditions climate, AssessmentConditions::StandardType type,
								  double condensationDays, double evaporationDays)
{
	const bool apply = type != climate.type() || type != AssessmentConditions::ST_Custom;
	climate.setCondensationTime(condensationDays);
	climate.setEvaporationTime(evaporationDays);
	if (apply)
		climate.setType(type);
	else
		climate.setStoredType(type);
	return climate;
}

} // namespace

T2_UndoAssessmentType::T2_UndoAssessmentType(AssessmentTypeWidget* assessmentTypeWidget, const QString& text) :
	T2_UndoCommandBase(text),
	m_assessmentTypeWidget(assessmentTypeWidget),
	m_conditions(withStandard(theDocument()->m_inputData.m_assessmentConditions,
							  AssessmentConditions::StandardType(assessmentTypeWidget->type()),
							  assessmentTypeWidget->times().first, assessmentTypeWidget->times().second))
{
	// a period field left without a change would otherwise add an empty entry
	m_valid = !sameClimate(theDocument()->m_inputData.m_assessmentConditions, m_conditions);
}

T2_UndoAssessmentType::~T2_UndoAssessmentType() {
}

void T2_UndoAssessmentType::undo() {
	redo();
}

void T2_UndoAssessmentType::redo() {
	if (!exchangeDocumentClimate(m_conditions))
		return;
	m_assessmentTypeWidget->m_enableUndo = false;
	m_assessmentTypeWidget->updateUi();
	m_assessmentTypeWidget->m_enableUndo = true;
	theProject()->setModified(Project::MT_Data);
}
