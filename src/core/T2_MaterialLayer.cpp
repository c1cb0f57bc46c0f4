#include "T2_MaterialLayer.h"

#include "T2_InputLimits.h"

#include <QDataStream>

namespace {

double partsPerMetre(LengthUnit::Unit unit) {
    switch (unit) {
        case LengthUnit::Decimetre:
        case LengthUnit::Centimetre:
        case LengthUnit::Millimetre:
            return unit;
        case LengthUnit::Metre:
            break;
    }
    return 1;
}

// Version of the material record inside a layer record.
const qint32 LAYER_MATERIAL_VERSION = 4;
// Materials read from a layer record do not belong to a database.
const unsigned int LAYER_MATERIAL_ID = 0x10000;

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
    if (material.sd_value > 0)
        m_width = material.sd_value / mu();
}


bool operator==(const MaterialLayer& a, const MaterialLayer& b) {
    return a.m_width == b.m_width && a.material == b.material;
}


bool operator<(const MaterialLayer& a, const MaterialLayer& b) {
    return a.material.name < b.material.name;
}


void MaterialLayer::writeLayer(QDataStream& s) const {
    s << LAYER_MATERIAL_VERSION << m_width;
    material.writeMaterial(s, LAYER_MATERIAL_VERSION);
}


bool MaterialLayer::readLayer(QDataStream& s) {
    qint32 version = 0;
    double width = 0;
    s >> version >> width;
    if (s.status() != QDataStream::Ok || !material.readMaterial(s, version, LAYER_MATERIAL_ID))
        return false;
    m_width = width;
    return true;
}

bool MaterialLayer::isValidWidth(double metres) {
    return inputRange(IQ_Width).contains(metres);
}
