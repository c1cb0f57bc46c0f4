/*
 * Stores a layer's material and its width in metres, converting to and from other length units. A
 * positive sd value fixes the width at sd divided by mu().
 */
#include "T2_MaterialLayer.h"

namespace {

double partsPerMetre(LengthUnit::Unit unit) {
    switch (unit) {
        case LengthUnit::Decimetre:
        case LengthUnit::Centimetre:
        case LengthUnit::Millimetre:
            // The enumerator's own value is used as the parts-per-metre factor: width() multiplies
            // by it and setWidth() divides.
            return unit;
        case LengthUnit::Metre:
            break;
    }
    return 1;
}

} // namespace


MaterialLayer::MaterialLayer(const Material& m, double width) :
    material(m),
    m_width(width)
{
    checkWidth();
}


double MaterialLayer::width(LengthUnit::Unit unit) const {
    return m_width * partsPerMetre(unit);
}


void MaterialLayer::setWidth(double value, LengthUnit::Unit unit) {
    // the width of a layer with an sd value (also a negative one) is not entered
    if (material.sd_value != 0)
        return;
    m_width = value / partsPerMetre(unit);
}


void MaterialLayer::checkWidth() {
    // A negative sd value leaves the width as given, yet setWidth() still refuses to change it.
    if (material.sd_value > 0)
        m_width = material.sd_value / mu();
}


bool operator==(const MaterialLayer& a, const MaterialLayer& b) {
    return a.m_width == b.m_width && a.material == b.material;
}


bool operator<(const MaterialLayer& a, const MaterialLayer& b) {
    return a.material.name < b.material.name;
}
