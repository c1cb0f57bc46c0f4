/*
 * Refuses an sd value not above 0 and, when the partner field holds a valid µ, one whose width
 * sd/µ lies outside the layer width range.
 */
#include "T2_SdValueValidator.h"

#include <Loom_ValidatingLineEdit.h>

#include "T2_InputLimits.h"

bool SdValueValidator::isValid(double value) {
	m_reason.clear();
	if (!(value > 0))
		return false;
	if (!m_mu->isValid())
		return true;
	m_reason = rangeFault(IQ_Width, value / m_mu->value(), "SdValueValidator",
						  QT_TRANSLATE_NOOP("SdValueValidator", "A layer of this foil is sd/µ = %1 m wide; "
											"the width must be %2."), "m");
	return m_reason.isEmpty();
}
