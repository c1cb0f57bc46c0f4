#include "T2_MoistStorageValidator.h"

#include <Loom_ValidatingLineEdit.h>

#include <limits>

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
	// a partner field without a number is no partner: the value is judged alone
	if (!partnerValue(m_other))
		m_other = std::numeric_limits<double>::quiet_NaN();
	m_result = Material::checkMoistureEntry(m_isW80, value, m_other);
	// re-colours the partner; its text, cursor and undo history stay
	if (m_partner != nullptr)
		m_partner->revalidate();
	m_free = true;
	return m_result == R_Valid;
}

bool MoistStorageValidator::partnerValue(double& other) const {
	if (m_material != nullptr) {
		other = m_isW80 ? m_material->w_sat : m_material->w_80;
		return true;
	}
	return m_partner != nullptr && m_partner->isValidNumber(other);
}

QString MoistStorageValidator::toolTip() {
	switch (m_result) {
		case R_W80NotPositive:
		case R_W80TooLarge:
		case R_WsatNotPositive:
		case R_WsatTooLarge:
			return rangeSentence(m_isW80).arg(inputRange(m_isW80 ? IQ_W80 : IQ_Wsat).text(unit()));
		case R_W80NotBelowWsat:
		case R_W95NotBelowWsat:
			break;
		default:
			return QString();
	}
	// the pair rule: the moisture content extrapolated to 95 % RH stays below saturation
	if (m_isW80) {
		return tr("The moisture content at 80% RH must be below %1 %3: extrapolated to 95% RH it must stay "
				  "below the moisture content at saturation, %2 %3.")
			.arg(inputNumber(m_other / Material::w95(1.0)), inputNumber(m_other), unit());
	}
	return tr("The moisture content at saturation must be above %1 %3, the moisture content at 80% RH "
			  "of %2 %3 extrapolated to 95% RH.")
		.arg(inputNumber(Material::w95(m_other)), inputNumber(m_other), unit());
}

QString MoistStorageValidator::rangeSentence(bool isW80) {
	return isW80 ? tr("The moisture content at 80% RH must be %1.") : tr("The moisture content at saturation must be %1.");
}

QString MoistStorageValidator::unit() {
	return QString("m%1/m%1").arg(QChar(0x00B3));
}
