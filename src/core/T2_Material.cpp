#include "T2_Material.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "T2_InputLimits.h"
#include "T2_XMLHelpers.h"


namespace {

/*! Thermal resistance [m2K/W] of unventilated air layers by thickness [mm];
    columns indexed by HeatFlowDirection (upwards, downwards, horizontal). */
struct AirLayerPoint {
    double  thickness;
    double  R[3];
};

const AirLayerPoint AIR_LAYER_RESISTANCE[] = {
    {   5, { 0.11, 0.11, 0.11 } },
    {   7, { 0.13, 0.13, 0.13 } },
    {  10, { 0.15, 0.15, 0.15 } },
    {  15, { 0.16, 0.17, 0.17 } },
    {  25, { 0.16, 0.19, 0.18 } },
    {  50, { 0.16, 0.21, 0.18 } },
    { 100, { 0.16, 0.22, 0.18 } },
    { 300, { 0.16, 0.23, 0.18 } }
};

double airLayerResistance(double thicknessMM, HeatFlowDirection direction) {
    // an unknown direction (e.g. from a damaged file) takes the downwards column
    const int col = (direction >= HeatFlowUpwards && direction <= HeatFlowHorizontal) ? direction : HeatFlowDownwards;
    const AirLayerPoint* first = std::begin(AIR_LAYER_RESISTANCE);
    const AirLayerPoint* last = std::end(AIR_LAYER_RESISTANCE) - 1;
    if (thicknessMM <= first->thickness)
        return first->R[col];
    for (const AirLayerPoint* p = first; p != last; ++p) {
        const AirLayerPoint* q = p + 1;
        if (thicknessMM <= q->thickness)
            return p->R[col] + (thicknessMM - p->thickness) * (q->R[col] - p->R[col]) / (q->thickness - p->thickness);
    }
    return last->R[col];
}

int randomColorComponent() {
    return static_cast<int>(std::rand() * 255.0 / RAND_MAX);
}

/*! Values from this magnitude on are shown as powers of ten. */
const double FIXED_NOTATION_LIMIT = 1e9;

QString formatNumber(double value, char notation, int digits) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(value, notation, digits);
}

/*! Four decimals, or a power of ten below the limit; in the fixed-where-exact form only where
    the fixed text would lose the value: zero and 0.005 stay fixed, 0.00123 keeps its digits. */
QString smallAsPowerOfTen(double value, double limit, Material::SmallValueForm small) {
    const QString fixed = formatNumber(value, 'f', 4);
    if (value >= limit)
        return fixed;
    bool ok = false;
    const double shown = QLocale().toDouble(fixed, &ok);
    const bool exact = ok && shown == value;
    return small == Material::SV_FixedWhereExact && exact ? fixed : formatNumber(value, 'e', 2);
}

// Components of the colour as stored in files; an invalid colour is stored as black.
void colorComponents(const QColor& c, int& red, int& green, int& blue) {
    if (!c.isValid()) {
        red = green = blue = 0;
        return;
    }
    red = c.red();
    green = c.green();
    blue = c.blue();
}

QString xmlNumber(double value) {
    return QString::number(value, 'g', 6);
}

QString xmlFlag(bool flag) {
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

QString unknownName() {
    return QCoreApplication::translate("Material", "Unknown");
}

/*! Parses "red green blue" (single blanks). False on a wrong encoding; components
    outside 0..255 give an invalid colour. */
bool parseColor(const QString& text, QColor& color) {
    const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return false;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = parts[i].toInt(&ok, 10);
        if (!ok)
            return false;
    }
    const auto inRange = [](int v) { return v >= 0 && v <= 255; };
    color = (inRange(rgb[0]) && inRange(rgb[1]) && inRange(rgb[2])) ? QColor(rgb[0], rgb[1], rgb[2]) : QColor();
    return true;
}

} // namespace


Material::Material(const QString& name, MaterialCategory cat, const QString& notes,
                   const QString& productName, const QString& producer, const QString& dataSource,
                   double rho, double lambda, double mu, double w_80, double w_sat, double Aw,
                   unsigned int id) :
    name(name),
    cat(cat),
    notes(notes),
    productName(productName),
    producer(producer),
    dataSource(dataSource),
    rho(rho),
    mu_min(mu),
    mu_max(mu),
    w_80(w_80),
    w_sat(w_sat),
    m_Aw(Aw),
    m_lambda(lambda),
    m_mu(mu),
    materialId(id)
{
    const int blue = randomColorComponent();
    const int green = randomColorComponent();
    const int red = randomColorComponent();
    color = QColor(red, green, blue);
}


void Material::setFlags(bool air, bool wood, bool woodBased, bool foil) {
    flags.clear();
    if (air)
        flags.insert(Air);
    if (wood)
        flags.insert(Wood);
    if (woodBased)
        flags.insert(WoodBased);
    if (foil)
        flags.insert(Foil);
}


void Material::setAw(double value, bool inSeconds) {
    m_Aw = inSeconds ? value : value / SQRT_SECONDS_PER_HOUR;
}


double Material::lambda(double d, HeatFlowDirection direction) const {
    if (!isAir() || d <= 0)
        return m_lambda;
    // thin layers get a fixed value, not the one of the first table point
    if (d <= 0.005)
        return 0.045;
    return d / airLayerResistance(d * 1000.0, direction);
}


double Material::mu(double d) const {
    if (!isAir())
        return m_mu;
    // limits the sd value of an air layer to 0.01 m
    return d <= 0.01 ? 1.0 : 0.01 / d;
}


bool Material::isValid() const {
    // infinite values would pass the bounds and make the calculation report "no condensate"
    const bool lambdaAndMuValid = !usesStoredLambdaAndMu()
        || (inputRange(IQ_Lambda).contains(m_lambda) && inputRange(IQ_Mu).contains(m_mu));
    return isValidName(name)
        && inputRange(IQ_Density).contains(rho)
        && lambdaAndMuValid
        && inputRange(IQ_Aw).contains(m_Aw)
        && storageValid(checkMoistStorage())
        // an unchecked value from a file, a negative one too, counts as invalid
        && MaterialCategory::isNamed(cat.category);
}


bool Material::storageValid(int code) {
    // w_95 at or above saturation: the Glaser method still runs, the extended model names the fault
    return code == 0 || code == 4;
}


int Material::checkMoistStorage() const {
    return checkMoistStorage(w_80, w_sat);
}


int Material::checkMoistStorage(double w80, double wsat) {
    // NaN fails every comparison, infinity the upper limit of w_sat
    if (!(w80 > inputRange(IQ_W80).min) || !std::isfinite(w80))
        return 1;
    if (!(wsat > inputRange(IQ_Wsat).min))
        return 2;
    if (!inputRange(IQ_Wsat).contains(wsat))
        return 6;
    if (w80 >= wsat)
        return 3;
    if (w95(w80) >= wsat)
        return 4;
    return 0;
}


int Material::checkMoistureEntry(bool isW80, double value, double partner) {
    const ValueRange& own = inputRange(isW80 ? IQ_W80 : IQ_Wsat);
    if (!own.contains(value)) {
        if (!(value > own.min))
            return isW80 ? 1 : 2;
        return isW80 ? 5 : 6;
    }
    if (!inputRange(isW80 ? IQ_Wsat : IQ_W80).contains(partner))
        return 0;
    return isW80 ? checkMoistStorage(value, partner) : checkMoistStorage(partner, value);
}


double Material::k() const {
    if (w_sat == w_80)
        return 0;
    const double dw = w_sat - w_80;
    return m_Aw * m_Aw / (dw * dw * dw) * 5e-8;
}


QString Material::materialValueFormatter(MaterialParaType type, double value, SmallValueForm small) {
    // a value far outside every range (read from a file) in fixed notation would run to hundreds of digits
    if (std::fabs(value) >= FIXED_NOTATION_LIMIT)
        return formatNumber(value, 'e', 1);
    switch (type) {
        case MPT_Rho:
            return value < 10 ? formatNumber(value, 'g', 6) : formatNumber(value, 'f', 0);
        case MPT_SdValue:
            return formatNumber(value, 'g', 6);     // an sd of 12.6 m is not 13 m
        case MPT_Lambda:
            if (value >= 10)
                return formatNumber(value, 'f', 0);
            return formatNumber(value, 'f', value < 0.01 ? 5 : 3);
        case MPT_Mu:
            if (value < 1)
                return formatNumber(value, 'g', 6);
            if (value < 10)
                return formatNumber(value, 'f', 1);
            if (value >= 10000)
                return formatNumber(value, 'e', 1);
            return formatNumber(value, 'f', 0);
        case MPT_W80:
        case MPT_Wsat:
            return smallAsPowerOfTen(value, 0.001, small);
        case MPT_Aw:
            return smallAsPowerOfTen(value, 0.01, small);
    }
    return formatNumber(value, 'g', 6);
}


bool operator==(const Material& a, const Material& b) {
    return a.color == b.color
        && a.cat.category == b.cat.category
        && a.name == b.name
        && a.isAir() == b.isAir()
        && a.notes == b.notes
        && a.dataSource == b.dataSource
        && a.rho == b.rho
        && a.m_lambda == b.m_lambda
        && a.m_mu == b.m_mu
        && a.mu_min == b.mu_min
        && a.mu_max == b.mu_max
        && a.m_Aw == b.m_Aw
        && a.w_80 == b.w_80
        && a.w_sat == b.w_sat
        && a.productName == b.productName
        && a.producer == b.producer;
}


void Material::writeXML(QXmlStreamWriter& w) const {
    int red, green, blue;
    colorComponents(color, red, green, blue);
    w.writeStartElement("Material");
    w.writeAttribute("name", xmlText(name));
    w.writeAttribute("materialId", QString::number(materialId));
    w.writeAttribute("cat", QString::number(static_cast<int>(cat.category)));
    w.writeAttribute("productName", xmlText(productName));
    w.writeAttribute("producer", xmlText(producer));
    w.writeAttribute("dataSource", xmlText(dataSource));
    w.writeAttribute("notes", xmlText(notes));
    w.writeAttribute("rho", xmlNumber(rho));
    w.writeAttribute("lambda", xmlNumber(m_lambda));
    w.writeAttribute("mu", xmlNumber(m_mu));
    w.writeAttribute("mu_min", xmlNumber(mu_min));
    w.writeAttribute("mu_max", xmlNumber(mu_max));
    w.writeAttribute("w_80", xmlNumber(w_80));
    w.writeAttribute("w_sat", xmlNumber(w_sat));
    w.writeAttribute("m_Aw", xmlNumber(m_Aw));
    w.writeAttribute("sd_value", xmlNumber(sd_value));
    w.writeAttribute("color", QString("%1 %2 %3").arg(red).arg(green).arg(blue));
    w.writeAttribute("isAir", xmlFlag(isAir()));
    w.writeAttribute("isWood", xmlFlag(isWood()));
    w.writeAttribute("isWoodbased", xmlFlag(isWoodBased()));
    w.writeAttribute("isFoil", xmlFlag(isFoil()));
    w.writeEndElement();
}


bool Material::readXML(QXmlStreamReader& r) {
    // read into a copy, so that an element with a bad value leaves this material untouched
    Material m(*this);
    const QXmlStreamAttributes attributes = r.attributes();
    m.name = attributes.value("name").toString();
    if (m.name.isEmpty())
        m.name = unknownName();

    int id = 0;
    readIntAttribute(r, "materialId", id);
    m.materialId = static_cast<unsigned int>(id);
    int category = MaterialCategory::None;
    readIntAttribute(r, "cat", category);
    // stored unchecked: a value outside 0..12 just makes the material invalid
    m.cat.category = MaterialCategory::category_t(category);

    m.productName = attributes.value("productName").toString();
    m.producer = attributes.value("producer").toString();
    m.dataSource = attributes.value("dataSource").toString();
    m.notes = attributes.value("notes").toString();

    readDoubleAttribute(r, "rho", m.rho);
    readDoubleAttribute(r, "lambda", m.m_lambda);
    readDoubleAttribute(r, "mu", m.m_mu);
    readDoubleAttribute(r, "mu_min", m.mu_min);
    readDoubleAttribute(r, "mu_max", m.mu_max);
    readDoubleAttribute(r, "w_80", m.w_80);
    readDoubleAttribute(r, "w_sat", m.w_sat);
    readDoubleAttribute(r, "sd_value", m.sd_value);
    readDoubleAttribute(r, "m_Aw", m.m_Aw);
    // a reader already in error keeps its first error
    if (r.hasError())
        return false;

    const QString colorText = attributes.value("color").toString();
    if (!parseColor(colorText, m.color)) {
        r.raiseError(QCoreApplication::translate("Material", "Invalid encoding '%1' of material colour.", "Material").arg(colorText));
        return false;
    }

    int air = 0, wood = 0, woodBased = 0, foil = 0;
    readIntAttribute(r, "isAir", air);
    readIntAttribute(r, "isWood", wood);
    readIntAttribute(r, "isWoodbased", woodBased);
    readIntAttribute(r, "isFoil", foil);
    m.setFlags(air != 0, wood != 0, woodBased != 0, foil != 0);

    readUntilEndElement(r);
    if (r.hasError())
        return false;
    *this = m;
    // judged with the flags: an air layer does not use its stored λ and µ
    return isValid();
}


void Material::writeMaterial(QDataStream& s, int version) const {
    int red, green, blue;
    colorComponents(color, red, green, blue);
    s << name << static_cast<qint32>(cat.category) << notes << productName << producer << dataSource
      << rho << m_lambda << m_mu;
    if (version >= 2)
        s << mu_min << mu_max << sd_value;
    s << w_80 << w_sat << m_Aw;
    s << static_cast<qint32>(red) << static_cast<qint32>(green) << static_cast<qint32>(blue);
    if (version >= 3)
        s << isAir() << isWood() << isWoodBased();
    if (version >= 4)
        s << isFoil();
}


bool Material::readMaterial(QDataStream& s, int version, unsigned int id) {
    // read into a copy, so that a damaged record leaves this material untouched
    Material m(*this);
    qint32 category = 0;
    s >> m.name >> category >> m.notes >> m.productName >> m.producer >> m.dataSource
      >> m.rho >> m.m_lambda >> m.m_mu;
    if (m.name.isEmpty())
        m.name = unknownName();
    m.cat = MaterialCategory(MaterialCategory::category_t(category));
    if (version > 1)
        s >> m.mu_min >> m.mu_max >> m.sd_value;
    s >> m.w_80 >> m.w_sat >> m.m_Aw;

    qint32 red = 0, green = 0, blue = 0;
    s >> red >> green >> blue;
    m.color = QColor(qBound(0, int(red), 255), qBound(0, int(green), 255), qBound(0, int(blue), 255));

    bool air = false, wood = false, woodBased = false, foil = false;
    if (version > 2)
        s >> air >> wood >> woodBased;
    if (version > 3)
        s >> foil;
    m.setFlags(air, wood, woodBased, foil);
    m.materialId = id;

    if (s.status() != QDataStream::Ok)
        return false;
    *this = m;
    return true;
}
