/*
 * Keeps a numeric input's limits, its owned validator and formatter, and its format settings.
 * isValidImpl decides whether a number is accepted and records the last accepted one.
 */
#include "Loom_ValidatingInputBase.h"

#include "Loom_FormatterBase.h"
#include "Loom_ValidatorBase.h"

namespace Loom {

// The input owns both objects; the setters delete the one held before.
ValidatingInputBase::~ValidatingInputBase() {
	delete m_formatter;
	delete m_validator;
}

void ValidatingInputBase::setup(double minVal, double maxVal, const QString& toolTip,
								bool minValueAllowed, bool maxValueAllowed)
{
	setMinimum(minVal, minValueAllowed);
	setMaximum(maxVal, maxValueAllowed);
	m_toolTip = toolTip;
}

void ValidatingInputBase::setMinimum(double minVal, bool allowed) {
	m_minimum = minVal;
	m_minValueAllowed = allowed;
}

void ValidatingInputBase::setMaximum(double maxVal, bool allowed) {
	m_maximum = maxVal;
	m_maxValueAllowed = allowed;
}

void ValidatingInputBase::setValidator(ValidatorBase* validator) {
	delete m_validator;
	m_validator = validator;
}

void ValidatingInputBase::setFormatter(FormatterBase* formatter) {
	delete m_formatter;
	m_formatter = formatter;
}

void ValidatingInputBase::setFormat(char format, int precision) {
	switch (format) {
		case 'e': case 'E': case 'f': case 'g': case 'G':
			m_format = format;
			break;
		default:
			// Every character other than the five listed becomes 'a', meaning automatic.
			m_format = 'a';
	}
	m_precision = precision;
}

bool ValidatingInputBase::isValidImpl(double value) const {
	bool accepted;
	// A validator, when set, replaces the limits entirely.
	if (m_validator != nullptr) {
		accepted = m_validator->isValid(value);
	}
	else {
		// For example, with a minimum of 0 that is not allowed, 0 is rejected and 0.001 is
		// accepted.
		const bool aboveMinimum = m_minValueAllowed ? value >= m_minimum : value > m_minimum;
		const bool belowMaximum = m_maxValueAllowed ? value <= m_maximum : value < m_maximum;
		accepted = aboveMinimum && belowMaximum;
	}
	// A rejected number leaves the last accepted value in place; m_value is mutable so that this
	// const check can record it.
	if (accepted)
		m_value = value;
	return accepted;
}

} // namespace Loom
