#ifndef T2_WinterTemperatureValidatorH
#define T2_WinterTemperatureValidatorH

#include <Loom_ValidatorBase.h>

namespace Loom {
	class ValidatingLineEdit;
}

/*! Keeps the warm-side temperature of the condensation period not below the
	cold-side one, and both within the temperature range of the climate fields.
*/
class WinterTemperatureValidator : public Loom::ValidatorBase {
	Q_OBJECT
public:
	/*! Result of the last check. */
	enum Result {
		NoData,				///< nothing to compare with
		Valid,
		WarmSideColder,		///< warm side colder than the cold side
		OutOfRange			///< outside the accepted temperature range
	};

	/*! inside: the field holds the warm-side temperature. The other side's
		temperature comes from the partner field when there is one, else from the
		open project at each check: its document may be replaced while the field
		keeps this validator.
	*/
	WinterTemperatureValidator(bool inside, Loom::ValidatingLineEdit* partner);

	bool isValid(double value) override;
	QString toolTip() override;

	/*! The refusal of a temperature out of range, %1 for the range in words. */
	static QString rangeSentence();
	/*! The unit of the climate temperatures. */
	static QString unit();

private:
	Result check(double value);

	bool						m_inside;
	Loom::ValidatingLineEdit*	m_partner;
	/*! False while a check runs: re-validating the partner may ask this validator again. */
	bool						m_free = true;
	Result						m_result = NoData;
	/*! The other side's temperature in the last check. */
	double						m_other = 0;
};

#endif // T2_WinterTemperatureValidatorH
