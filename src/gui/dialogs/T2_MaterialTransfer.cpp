/*
 * Presents a copy of a Material through the Loom::MaterialBase interface that the material browser
 * reads, deriving its category, notes text and capabilities. The constructor installs
 * materialValueFormatter as the formatter of numeric columns, and that formatter gives each
 * parameter its own precision rules.
 */
#include "T2_MaterialTransfer.h"

#include <QLocale>

#include <cstdint>

namespace {

using P = Loom::MaterialBase::parameter_t;

// Month and four-digit year only, e.g. "03 2021"; the day is not shown.
QString dateText(const QDate& date) {
	return date.toString("MM yyyy");
}

} // namespace

MaterialTransfer::MaterialTransfer(const Material& material, int index, bool isUserMaterial) :
	m_material(material),
	m_isUserMaterial(isUserMaterial)
{
	m_index = index;
	m_valueFormatter = &MaterialTransfer::materialValueFormatter;
}

Loom::MaterialCategory MaterialTransfer::category() const {
	// compared unsigned: a negative value read from a file is no category either
	const auto value = static_cast<std::uint32_t>(m_material.cat.category);
	// None and every value above it, such as -1 read back as 4294967295, fall into Miscellaneous.
	if (value >= MaterialCategory::None)
		return Loom::MaterialCategory(Loom::MaterialCategory::Miscellaneous);
	return Loom::MaterialCategory(static_cast<Loom::MaterialCategory::category_t>(value));
}

QString MaterialTransfer::notes() const {
	// One line per item that is present, each ending in a newline; an empty string when no item
	// applies.
	QString text;
	if (!m_material.dataSource.isEmpty())
		text += tr("Data source: %1\n").arg(m_material.dataSource);
	if (!m_material.notes.isEmpty())
		text += tr("Notes: %1\n").arg(m_material.notes);
	if (m_material.isAir())
		text += tr("Air\n", "Material flag");
	if (m_material.isWood())
		text += tr("Wood\n", "Material flag");
	if (m_material.isWoodBased())
		text += tr("Wood based\n", "Material flag");
	if (m_material.measuringDate.isValid())
		text += tr("Measuring date: %1\n").arg(dateText(m_material.measuringDate));
	if (m_material.productionDate.isValid())
		text += tr("Production date: %1\n").arg(dateText(m_material.productionDate));
	if (m_material.samplingDate.isValid())
		text += tr("Sampling date: %1\n").arg(dateText(m_material.samplingDate));
	return text;
}

int MaterialTransfer::capabilities() const {
	int caps = HeatCapability | VaporCapability;
	// Only a positive Aw adds water capability; zero or a negative value leaves heat and vapour.
	if (Aw() > 0)
		caps |= WaterCapability;
	return caps;
}

QString MaterialTransfer::materialValueFormatter(int parameter, double value) {
	QLocale loc;
	loc.setNumberOptions(QLocale::OmitGroupSeparator);
	switch (static_cast<P>(parameter)) {
		case P::Rho:
			// E.g. 2.5 stays "2.5", while 1800.4 becomes "1800", with no group separator.
			return value < 10 ? loc.toString(value, 'g', 6) : loc.toString(value, 'f', 0);
		case P::Sd:
			return loc.toString(value, 'g', 6);	// an sd of 12.6 m is not 13 m
		case P::Cet:
			return QString("%L1").arg(value, 0, 'f', 1);
		case P::Lambda:
			if (value >= 10)
				return loc.toString(value, 'f', 0);
			// E.g. 0.035 gives "0.035", 0.004 gives "0.00400" and 12.3 gives "12".
			return value >= 0.01 ? loc.toString(value, 'f', 3) : loc.toString(value, 'f', 5);
		case P::Mew:
			if (value < 1)
				return loc.toString(value, 'g', 6);
			if (value < 10)
				return loc.toString(value, 'f', 1);
			// E.g. 5 gives "5.0", 250 gives "250" and 50000 switches to exponent form with one
			// decimal.
			return value >= 10000 ? loc.toString(value, 'e', 1) : loc.toString(value, 'f', 0);
		case P::W80:
		case P::WSat: {
			// m3/m3 shown as kg/m3 of water
			const double shown = value * 1000;
			// E.g. 0.2 m3/m3 becomes "200.0000", while 0.0000005 becomes 0.0005 and is written in
			// exponent form.
			return shown < 0.001 ? loc.toString(shown, 'e', 2) : loc.toString(shown, 'f', 4);
		}
		case P::Aw:
			return value < 0.01 ? loc.toString(value, 'e', 2) : loc.toString(value, 'f', 4);
		default:
			// Any other parameter gets no text.
			return QString();
	}
}
