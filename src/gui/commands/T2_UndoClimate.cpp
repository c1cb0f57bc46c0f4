#include "T2_UndoClimate.h"

#include <Loom_ValidatingLineEdit.h>

#include "T2_ClimateEditWidget.h"
#include "T2_ClimateUndoHelpers.h"
#include "T2_Document.h"
#include "T2_Project.h"

namespace {

ValueType quantity(T2_UndoClimate::ClimateType type) {
	switch (type) {
		case T2_UndoClimate::CT_TemperatureCondensation:
		case T2_UndoClimate::CT_TemperatureEvaporation:
			return VT_Temperature;
		case T2_UndoClimate::CT_RelativeHumidityCondensation:
		case T2_UndoClimate::CT_RelativeHumidityEvaporation:
			return VT_RelativeHumidity;
		case T2_UndoClimate::CT_SurfaceResistance:
			break;
	}
	return VT_SurfaceResistance;
}

PeriodType period(T2_UndoClimate::ClimateType type) {
	return (type == T2_UndoClimate::CT_TemperatureEvaporation || type == T2_UndoClimate::CT_RelativeHumidityEvaporation)
			? PT_Evaporation : PT_Condensation;
}

} // namespace

T2_UndoClimate::T2_UndoClimate(Loom::ValidatingLineEdit* lineEdit, ConstructionTableWidget* table,
							   ClimateEditWidget* climateWidget, const QString& text, ClimateType type, bool inside) :
	T2_UndoValidatingLineEditBase(lineEdit, text),
	m_table(table),
	m_climateWidget(climateWidget),
	m_type(type),
	m_inside(inside),
	m_condensationPeriod(climateWidget->isCondensationPeriod())
{
	// the field may show a rounded value: leaving it unchanged must not replace
	// the stored value by the rounded one, nor refuse a stored value outside the
	// field's range; any other number typed is an edit, and a side the project
	// file left out is set even so
	const int missing = theDocument()->m_inputData.m_assessmentConditions.missingParts();
	m_missingParts = missing & ~(inside ? AssessmentConditions::P_Inside : AssessmentConditions::P_Outside);
	double typed = 0;
	if (m_lineEdit->isValidNumber(typed) && m_lineEdit->isShownAs(typed, currentValue())) {
		m_value = currentValue();
		m_valid = m_missingParts != missing;
		return;
	}
	// a refused entry is red: the field keeps the focus, so the next key goes where the user sees it
	if (!m_lineEdit->isValid()) {
		returnFocus();
		m_valid = false;
		return;
	}
	m_value = m_lineEdit->value();
}

T2_UndoClimate::~T2_UndoClimate() {
}

void T2_UndoClimate::undo() {
	redo();
}

void T2_UndoClimate::redo() {
	m_climateWidget->m_enableUndo = false;
	selectClimateColumn(m_table, m_inside);
	m_climateWidget->setAssessmentPeriod(m_condensationPeriod);
	const double value = m_value;
	m_value = currentValue();
	m_lineEdit->setValue(value);
	AssessmentConditions& climate = theDocument()->m_inputData.m_assessmentConditions;
	// custom conditions stay custom, even where the values come to equal a standard's
	const bool custom = climate.type() == AssessmentConditions::ST_Custom;
	const int missingBefore = climate.missingParts();
	climate.setSingleValue(quantity(m_type), period(m_type), m_inside, value);
	if (custom)
		climate.setStoredType(AssessmentConditions::ST_Custom);
	// undo brings back a side the file left out
	climate.setMissingParts(m_missingParts);
	const bool missingChanged = m_missingParts != missingBefore;
	m_missingParts = missingBefore;
	if (m_value != value || missingChanged) {
		m_climateWidget->updateComboIndex();
		theProject()->setModified(Project::MT_Data);
	}
	m_climateWidget->m_enableUndo = true;
}

double T2_UndoClimate::currentValue() const {
	const AssessmentConditions& climate = theDocument()->m_inputData.m_assessmentConditions;
	const BoundaryCondition& c = period(m_type) == PT_Condensation
			? (m_inside ? climate.condensationInsideCond() : climate.condensationOutsideCond())
			: (m_inside ? climate.evaporationInsideCond() : climate.evaporationOutsideCond());
	switch (quantity(m_type)) {
		case VT_Temperature:		return c.m_temperature;
		case VT_RelativeHumidity:	return c.m_relativeHumidity;
		case VT_SurfaceResistance:	break;
	}
	return c.m_surfaceResistance;
}
