#ifndef T2_SdValueValidatorH
#define T2_SdValueValidatorH

#include <Loom_ValidatorBase.h>

namespace Loom {
	class ValidatingLineEdit;
}

/*! Checks an sd value above 0 and the width sd / µ that it gives a layer against
	the layer width range, with µ from the partner field: a foil saved with these
	values is never refused in a layer. A partner without a valid µ is no partner.
*/
class SdValueValidator : public Loom::ValidatorBase {
	Q_OBJECT
public:
	/*! \param mu the field holding the vapour diffusion resistance factor (not owned) */
	explicit SdValueValidator(Loom::ValidatingLineEdit* mu) : m_mu(mu) {}

	bool isValid(double value) override;
	/*! The width refused, with the range; empty otherwise (the field names its own range). */
	QString toolTip() override { return m_reason; }

private:
	Loom::ValidatingLineEdit*	m_mu;
	QString						m_reason;
};

#endif // T2_SdValueValidatorH
