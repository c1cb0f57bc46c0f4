#include "T2_MoistStorageValidator.h"

#include <Loom_ValidatingLineEdit.h>

#include "T2_InputLimits.h"
#include "T2_Material.h"

MoistStorageValidator::MoistStorageValidator(const Material* material, bool isW80, Loom::ValidatingLineEdit* partner) :
	m_material(material),
	m_isW80(isW80),
	m_partner(partner)
{
}

bool MoistStorageValidator::isValid(double value) {
	// asked back by the partner while this check runs: answer with the stored result
	if (!m_free)
		return m_result == R_Valid;
	m_free = false;
	if (m_material != nullptr) {
		m_result = m_isW80 ? checkMoistStorage(value, m_material->w_sat)
						   : checkMoistStorage(m_material->w_80, value);
	}
	else if (m_partner != nullptr && m_partner->isValid()) {
		const double other = m_partner->value();
		m_result = m_isW80 ? checkMoistStorage(value, other) : checkMoistStorage(other, value);
	}
	else {
		m_result = checkRange(value);
	}
	// re-colours the partner; its text, cursor and undo history stay
	if (m_partner != nullptr)
		m_partner->revalidate();
	m_free = true;
	return m_result == R_Valid;
}

QString MoistStorageValidator::toolTip() {
	switch (m_result) {
		case R_W80NotPositive:
			return tr("Moisture content at 80%RH less or equal 0");
		case R_WsatNotPositive:
			return tr("Saturation moisture content less or equal 0");
		case R_W80NotBelowWsat:
			return tr("Moisture content at 80%RH greater or equal saturation moisture content");
		case R_W95NotBelowWsat:
			return tr("Moisture content at 80%RH leads to a moisture content at 95%RH greater or equal saturation moisture content");
		case R_W80TooLarge:
			return tr("Moisture content at 80%RH greater or equal to 1.0");
		case R_WsatTooLarge:
			return tr("Moisture content at saturation greater than 1.0");
		default:
			return QString();
	}
}

int MoistStorageValidator::checkMoistStorage(double w80, double wsat) const {
	return Material::checkMoistStorage(w80, wsat);
}

int MoistStorageValidator::checkRange(double value) const {
	const ValueRange& range = inputRange(m_isW80 ? IQ_W80 : IQ_Wsat);
	if (!(value > range.min))
		return m_isW80 ? R_W80NotPositive : R_WsatNotPositive;
	if (!range.contains(value))
		return m_isW80 ? R_W80TooLarge : R_WsatTooLarge;
	return R_Valid;
}
