/*
 * Validates one winter temperature field, for either the warm side or the cold side. The value
 * must lie in the input range for temperatures, and the warm side must not be colder than the cold
 * side. The other side's value comes from the partner line edit when one is given, otherwise from
 * the open project's assessment conditions at each check. isValid stores the outcome in m_result
 * and m_other, and toolTip turns them into a message, so toolTip describes the last isValid call.
 */
#include "T2_WinterTemperatureValidator.h"

#include <Loom_ValidatingLineEdit.h>

#include "T2_InputLimits.h"
#include "T2_Project.h"

WinterTemperatureValidator::WinterTemperatureValidator(bool inside, Loom::ValidatingLineEdit* partner) :
	m_inside(inside),
	m_partner(partner)
{
}

bool WinterTemperatureValidator::isValid(double value) {
	// Revalidating the partner can call back into this validator. That nested call returns the
	// result just stored in m_result instead of recursing.
	if (!m_free)
		return m_result == Valid;
	m_free = false;
	m_result = check(value);
	// the partner's validity depends on this value: re-colour it without signals
	if (m_partner != nullptr)
		m_partner->revalidate();
	m_free = true;
	return m_result == Valid;
}

WinterTemperatureValidator::Result WinterTemperatureValidator::check(double value) {
	// replacing the field's limits must not let an unusable temperature through
	if (!inputRange(IQ_Temperature).contains(value))
		return OutOfRange;
	// A partner that is itself invalid leaves no usable value to compare with, so the result is
	// NoData.
	if (m_partner != nullptr) {
		if (!m_partner->isValid())
			return NoData;
		m_other = m_partner->value();
	}
	else if (Project::instance().isValid()) {
		// Without a partner, the comparison value is the opposite side's condensation temperature
		// in the current project document.
		const AssessmentConditions& climate = Project::instance().document()->m_inputData.m_assessmentConditions;
		m_other = m_inside ? climate.condensationOutsideCond().m_temperature
						   : climate.condensationInsideCond().m_temperature;
	}
	else {
		return NoData;
	}
	// The argument order puts the warm-side temperature first in both branches; equal temperatures
	// pass.
	const bool ordered = m_inside ? AssessmentConditions::temperaturesOrdered(value, m_other)
								  : AssessmentConditions::temperaturesOrdered(m_other, value);
	return ordered ? Valid : WarmSideColder;
}

QString WinterTemperatureValidator::toolTip() {
	// Only m_result and m_other from the last check are used; no new check is run.
	switch (m_result) {
		case NoData:
			return tr("Cannot retrieve input data.");
		case WarmSideColder:
			return (m_inside ? tr("In winter the temperature on the warm side must not be below the one on the "
								  "cold side, %1 %2; the same temperature is accepted.")
							 : tr("In winter the temperature on the cold side must not be above the one on the "
								  "warm side, %1 %2; the same temperature is accepted.")).arg(inputNumber(m_other), unit());
		case OutOfRange:
			return rangeSentence().arg(inputRange(IQ_Temperature).text(unit()));
		case Valid:
			break;
	}
	return QString();
}

QString WinterTemperatureValidator::rangeSentence() {
	return tr("The temperature must be %1.");
}

QString WinterTemperatureValidator::unit() {
	return QString(QChar(0x00B0)) + "C";
}
