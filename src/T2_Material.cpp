/*
 * Implements material properties with special handling for air layers, whose conductivity and
 * diffusion resistance depend on layer thickness through an interpolated resistance table. It also
 * provides validity and moisture-storage checks used by InputData, locale-aware display formatting
 * of parameter values, and equality over the stored fields.
 */
#include "T2_Material.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdlib>
#include <iterator>


namespace {

/*! Thermal resistance [m2K/W] of unventilated air layers by thickness [mm];
    columns indexed by HeatFlowDirection (upwards, downwards, horizontal). */
struct AirLayerPoint {
    double  thickness;
    double  R[3];
};

// Rows must stay ascending in thickness for the interpolation in airLayerResistance.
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

// Linear interpolation between rows, clamped at both ends; example: 20 mm horizontal lies between
// 0.17 at 15 mm and 0.18 at 25 mm, giving 0.175.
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
    // Gives 0 to 255, with 255 only when rand() returns RAND_MAX.
    return static_cast<int>(std::rand() * 255.0 / RAND_MAX);
}

QString formatNumber(double value, char notation, int digits) {
    QLocale loc;
    // No thousands separator, but the locale's decimal separator is kept.
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(value, notation, digits);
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
    // The call order fixes which random value goes to which component for a given seed.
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
    // Values not given per second are divided by 60, the square root of 3600; for example 6
    // becomes 0.1.
    m_Aw = inSeconds ? value : value / 60.0;
}


double Material::lambda(double d, HeatFlowDirection direction) const {
    if (!isAir() || d <= 0)
        return m_lambda;
    // thin layers get a fixed value, not the one of the first table point
    if (d <= 0.005)
        return 0.045;
    // Equivalent conductivity of the air layer: 0.02 m with horizontal flow gives 0.02 / 0.175,
    // about 0.114.
    return d / airLayerResistance(d * 1000.0, direction);
}


double Material::mu(double d) const {
    if (!isAir())
        return m_mu;
    // limits the sd value of an air layer to 0.01 m
    return d <= 0.01 ? 1.0 : 0.01 / d;
}


bool Material::isValid() const {
    // Requires 0 < w_80 < w_sat <= 1 together with positive rho, lambda and mu and a non-negative
    // Aw.
    return !name.isEmpty()
        && rho > 0
        && m_lambda > 0
        && m_mu > 0
        && w_80 > 0
        && w_80 < w_sat
        && w_sat <= 1
        && m_Aw >= 0
        // unsigned, so that an unchecked negative value from a file counts as invalid
        && static_cast<std::uint32_t>(cat.category) < MaterialCategory::None;
}


int Material::checkMoistStorage() const {
    // Codes 1 to 4 are tested in this order and the first failing test is returned.
    if (w_80 <= 0)
        return 1;
    if (w_sat <= 0)
        return 2;
    if (w_80 >= w_sat)
        return 3;
    // Code 4 means w_80 scaled to 95 % reaches w_sat: w_80 = 0.1 gives 0.11875, so w_sat = 0.11
    // fails.
    if (w_80 * 0.95 / 0.8 >= w_sat)
        return 4;
    return 0;
}


double Material::k() const {
    // The guard avoids dividing by zero when both contents are equal.
    if (w_sat == w_80)
        return 0;
    const double dw = w_sat - w_80;
    // Example: Aw = 0.1, w_sat = 0.3, w_80 = 0.1 give 0.01 / 0.008 * 5e-8 = 6.25e-8.
    return m_Aw * m_Aw / (dw * dw * dw) * 5e-8;
}


QString Material::materialValueFormatter(MaterialParaType type, double value) {
    switch (type) {
        case MPT_Rho:
        case MPT_SdValue:
            return value < 10 ? formatNumber(value, 'g', 6) : formatNumber(value, 'f', 0);
        case MPT_Lambda:
            if (value >= 10)
                return formatNumber(value, 'f', 0);
            // Small conductivities get more decimals: 0.005 shows as 0.00500 and 0.04 as 0.040.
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
            return value < 0.001 ? formatNumber(value, 'e', 2) : formatNumber(value, 'f', 4);
        case MPT_Aw:
            return value < 0.01 ? formatNumber(value, 'e', 2) : formatNumber(value, 'f', 4);
    }
    // Types without their own case fall back to six significant digits.
    return formatNumber(value, 'g', 6);
}


bool operator==(const Material& a, const Material& b) {
    // materialId is not compared, flags are compared only through isAir, and lambda and mu are
    // compared as stored, not as computed for air layers.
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
