/*
 * Undo command for one numeric layer property typed into a validating field. toModel divides a
 * typed value by the display factor, and displayedValue multiplies a stored value by it. The
 * constructor accepts a number only when it parses, differs from what the field shows, passes the
 * field's own check and lies in the property's range. Redo swaps the held number with the layer's,
 * refreshes the field and reports a change; undo repeats the swap.
 */
#include "T2_UndoMaterialParameters.h"

#include <Loom_ValidatingLineEdit.h>

#include "T2_ConstructionTableWidget.h"
#include "T2_InputLimits.h"
#include "T2_Project.h"
#include "T2_Settings.h"

T2_UndoMaterialParameters::T2_UndoMaterialParameters(Loom::ValidatingLineEdit* lineEdit, ConstructionTableWidget* table,
													 const QString& text, MaterialParameterType type,
													 unsigned int index) :
	T2_UndoValidatingLineEditBase(lineEdit, text),
	m_table(table),
	m_type(type),
	m_index(index)
{
	// The number as the field has read and accepted it, in the interface's
	// locale; reading the text again in another locale could change it.
	// Leaving a field unchanged is no edit, whatever the field shows.
	double typed = 0;
	// Unparsable input leaves 0, but the command is then invalid anyway.
	m_value = m_lineEdit->isValidNumber(typed) ? toModel(typed) : 0;
	m_valid = m_lineEdit->isValidNumber(typed) && !isUnchanged(typed) && m_lineEdit->isValid()
			  && isInRange(m_value);
}

T2_UndoMaterialParameters::~T2_UndoMaterialParameters() {
}

double T2_UndoMaterialParameters::widthUnitFactor() {
	switch (Settings::instance().m_defaultLayerWidthUnit) {
		case LengthUnit::Millimetre:
		case LengthUnit::Centimetre:
		case LengthUnit::Decimetre:
			// For these three units the enumerator's own value serves as the factor; any other
			// unit, metres included, gives 1.
			return Settings::instance().m_defaultLayerWidthUnit;
		default:
			return 1;
	}
}

double T2_UndoMaterialParameters::awFactor() {
	// Displayed Aw is stored Aw times this factor, so a value already in seconds passes unchanged.
	return Settings::instance().m_awInSeconds ? 1 : Material::SQRT_SECONDS_PER_HOUR;
}

double T2_UndoMaterialParameters::displayedValue(const MaterialLayer& layer, MaterialParameterType type,
												 HeatFlowDirection direction)
{
	switch (type) {
		// Mu and lambda come from layer methods, lambda depending on the direction, while
		// modelValue reads the raw material fields, so the two can differ.
		case MPT_Mu:		return layer.mu();
		case MPT_W80:		return layer.material.w_80;
		case MPT_Wsat:		return layer.material.w_sat;
		case MPT_Lambda:	return layer.lambda(direction);
		case MPT_Aw:		return layer.material.m_Aw * awFactor();
		case MPT_Width:		return layer.m_width * widthUnitFactor();
	}
	return 0;
}

MaterialLayer& T2_UndoMaterialParameters::layer() const {
	return theDocument()->m_inputData.m_layers[m_index];
}

HeatFlowDirection T2_UndoMaterialParameters::direction() const {
	return HeatFlowDirection(theDocument()->m_projectInformation.m_heatFlowDirection);
}

double T2_UndoMaterialParameters::toModel(double displayed) const {
	switch (m_type) {
		case MPT_Aw:	return displayed / awFactor();
		// Division undoes the display factor: with a factor of 1000 a typed 240 becomes 0.24.
		case MPT_Width:	return displayed / widthUnitFactor();
		default:		return displayed;
	}
}

bool T2_UndoMaterialParameters::isInRange(double value) const {
	const Material& m = layer().material;
	switch (m_type) {
		case MPT_Mu:		return inputRange(IQ_Mu).contains(value);
		// The two moisture values are checked against each other, a new w_80 against the current
		// w_sat and the reverse; the check returning 0 means accepted.
		case MPT_W80:		return Material::checkMoistureEntry(true, value, m.w_sat) == 0;
		case MPT_Wsat:		return Material::checkMoistureEntry(false, value, m.w_80) == 0;
		case MPT_Lambda:	return inputRange(IQ_Lambda).contains(value);
		case MPT_Aw:		return inputRange(IQ_Aw).contains(value);
		case MPT_Width:		return MaterialLayer::isValidWidth(value);
	}
	return false;
}

bool T2_UndoMaterialParameters::isUnchanged(double typed) const {
	// the field shows a rounded value: confirming it must not round the document's value;
	// a number that is the layer's value in the model's unit changes nothing either
	return m_lineEdit->isShownAs(typed, displayedValue(layer(), m_type, direction())) || toModel(typed) == modelValue();
}

double T2_UndoMaterialParameters::modelValue() const {
	const MaterialLayer& l = layer();
	switch (m_type) {
		case MPT_Mu:		return l.material.m_mu;
		case MPT_W80:		return l.material.w_80;
		case MPT_Wsat:		return l.material.w_sat;
		case MPT_Lambda:	return l.material.m_lambda;
		case MPT_Aw:		return l.material.m_Aw;
		case MPT_Width:		return l.m_width;
	}
	return 0;
}

void T2_UndoMaterialParameters::setModelValue(double value) {
	MaterialLayer& l = layer();
	switch (m_type) {
		// Mu, lambda and Aw go through the material's setters; width is passed in metres, the unit
		// modelValue returns.
		case MPT_Mu:		l.material.setMu(value); break;
		case MPT_W80:		l.material.w_80 = value; break;
		case MPT_Wsat:		l.material.w_sat = value; break;
		case MPT_Lambda:	l.material.setLambda(value); break;
		case MPT_Aw:		l.material.setAw(value, true); break;
		case MPT_Width:		l.setWidth(value, LengthUnit::Metre); break;
	}
}

void T2_UndoMaterialParameters::redo() {
	if (m_table != nullptr)
		m_table->setCurrentCell(0, int(m_index) + 1);
	// The old value is read before the new one is written, so the held number becomes the one that
	// restores the layer.
	const double value = m_value;
	m_value = modelValue();
	setModelValue(value);
	// The field gets the value read back from the layer after the setter, converted to the display
	// unit.
	m_lineEdit->setValue(displayedValue(layer(), m_type, direction()));
	// m_value now holds the previous value: an exchange of equal numbers reports no modification.
	if (m_value == value)
		return;
	theProject()->setModified(Project::MT_Data);
}

void T2_UndoMaterialParameters::undo() {
	redo();
}
