#ifndef T2_MoistStorageValidatorH
#define T2_MoistStorageValidatorH

#include <Loom_ValidatorBase.h>

class Material;

namespace Loom {
	class ValidatingLineEdit;
}

/*! Checks a moisture content at 80 % RH or at saturation against its partner
	quantity, taken from a material or from the partner field. After every
	check the partner field is validated again; a flag keeps the two
	validators from asking each other endlessly.
*/
class MoistStorageValidator : public Loom::ValidatorBase {
	Q_OBJECT
public:
	/*! Result codes of a check. */
	enum Result {
		R_Valid = 0,
		R_W80NotPositive = 1,
		R_WsatNotPositive = 2,
		R_W80NotBelowWsat = 3,
		R_W95NotBelowWsat = 4,
		R_W80TooLarge = 5,
		R_WsatTooLarge = 6,
		R_NotChecked = 7
	};

	/*! \param material gives the other quantity when not null (not owned)
		\param isW80 true when the field holds w_80, false for w_sat
		\param partner the field holding the other quantity (not owned, may be null)
	*/
	MoistStorageValidator(const Material* material, bool isW80, Loom::ValidatingLineEdit* partner);

	bool isValid(double value) override;
	QString toolTip() override;

	/*! Code of the pair (w_80, w_sat): 0, 1 to 4 or 6 (Material::checkMoistStorage). */
	int checkMoistStorage(double w80, double wsat) const;
	/*! Code of the last check; 7 before the first. */
	int result() const { return m_result; }

private:
	/*! Code of the value alone, when no other quantity is known. */
	int checkRange(double value) const;

	const Material*				m_material;
	bool						m_isW80;
	int							m_result = R_NotChecked;
	Loom::ValidatingLineEdit*	m_partner;
	bool						m_free = true;
};

#endif // T2_MoistStorageValidatorH
