#ifndef T2_MoistStorageValidatorH
#define T2_MoistStorageValidatorH

#include <Loom_ValidatorBase.h>

class Material;

namespace Loom {
	class ValidatingLineEdit;
}

/*! Checks a moisture content at 80 % RH or at saturation as
	Material::checkMoistureEntry does, against its partner quantity taken from
	a material or from the partner field, and explains a refusal with the limit.
	After every check the partner field is validated again; a flag keeps the
	two validators from asking each other endlessly.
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
	/*! Why the value was refused, with the limit it broke; empty when accepted. */
	QString toolTip() override;

	/*! Code of the last check; 7 before the first. */
	int result() const { return m_result; }

	/*! The refusal of a value out of its own range, %1 for the range in words. */
	static QString rangeSentence(bool isW80);
	/*! The unit of both moisture contents, m³/m³. */
	static QString unit();

private:
	/*! The other quantity of the pair; false when the partner field holds no number. */
	bool partnerValue(double& other) const;

	const Material*				m_material;
	bool						m_isW80;
	int							m_result = R_NotChecked;
	Loom::ValidatingLineEdit*	m_partner;
	bool						m_free = true;
	/*! The partner value of the last check, for the explanation. */
	double						m_other = 0;
};

#endif // T2_MoistStorageValidatorH
