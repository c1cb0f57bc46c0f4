#ifndef T2_WinterTemperatureValidatorH
#define T2_WinterTemperatureValidatorH

#include <Loom_ValidatorBase.h>

class InputData;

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
		temperature comes from the input data, or else from the partner field.
	*/
	WinterTemperatureValidator(const InputData* inputData, bool inside, Loom::ValidatingLineEdit* partner);

	bool isValid(double value) override;
	QString toolTip() override;

	/*! The refusal of a temperature out of range, %1 for the range in words. */
	static QString rangeSentence();
	/*! The unit of the climate temperatures. */
	static QString unit();

private:
	Result check(double value);

	const InputData*			m_inputData;
	bool						m_inside;
	Loom::ValidatingLineEdit*	m_partner;
	/*! False while a check runs: re-validating the partner may ask this validator again. */
	bool						m_free = true;
	Result						m_result = NoData;
	/*! The other side's temperature in the last check. */
	double						m_other = 0;
};

#endif // T2_WinterTemperatureValidatorH
