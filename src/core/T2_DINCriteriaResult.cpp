/*
 * Sorts the layers of the condensation zones into non-capillary, wood and wood-based lists for the
 * DIN 4108-3 checks, and gives each wood layer's mass limit. update rebuilds the lists from the
 * input's layers and the zone pairs of first and last layer index, both inclusive. The water
 * uptake limit comes from the edition of the standard chosen in the report settings.
 */
#include "T2_DINCriteriaResult.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

#include <ZEB_math.h>

#include "T2_InputData.h"
#include "T2_Settings.h"

namespace {

// These are fractions of the layer's dry mass. layerLimit gives width times fraction times
// density, so a 0.02 m layer of density 500 kg/m3 may take 0.5 kg/m2 as wood or 0.3 kg/m2 as
// wood-based.
const double WOOD_FRACTION = 0.05;
const double WOOD_BASED_FRACTION = 0.03;

const ReportSettings& reportSettings()
{
    return Settings::instance().m_reportSettings;
}

/*! Limit of non-capillary layers in kg/(m2 s^0.5) for the chosen edition. */
double waterUptakeLimit()
{
    const ReportSettings& s = reportSettings();
    // A user-defined limit is used as stored. A standard edition's value is divided by
    // SQRT_SECONDS_PER_HOUR, which converts it from per square root hour to per square root
    // second.
    if (s.m_DIN4108_3_Type == ReportSettings::DIN4108_3_UserDefined)
        return s.m_nonCapillarAw;
    return ReportSettings::nonCapillarAw(s.m_DIN4108_3_Type) / Material::SQRT_SECONDS_PER_HOUR;
}

} // namespace

DINCriteriaResult::DINCriteriaResult(const InputData& input, const ZoneList& zones)
{
    update(input, zones);
}

void DINCriteriaResult::update(const InputData& input, const ZoneList& zones)
{
    clear();
    const double limit = waterUptakeLimit();
    const std::size_t layerCount = input.m_layers.size();
    for (const auto& zone : zones) {
        // zones of an older calculation may name layers that no longer exist
        for (std::size_t i = zone.first; i <= zone.second && i < layerCount; ++i) {
            const MaterialLayer& layer = input.m_layers[i];
            // A layer counts as non-capillary when its Aw does not exceed the limit.
            if (limit >= layer.material.m_Aw)
                m_nonCapillary.push_back(i);
            if (layer.material.isWood())
                m_wood.push_back(i);
            if (layer.material.isWoodBased())
                m_woodBased.push_back(i);
        }
    }
}

double DINCriteriaResult::layerLimit(const MaterialLayer& layer, bool woodBased)
{
    return layer.width(LengthUnit::Metre) * (woodBased ? WOOD_BASED_FRACTION : WOOD_FRACTION) * layer.material.rho;
}

void DINCriteriaResult::clear()
{
    m_nonCapillary.clear();
    m_wood.clear();
    m_woodBased.clear();
}

int DINCriteriaResult::rows() const
{
    // There are three fixed rows, plus one more each when wood or wood-based layers are present.
    return 3 + (m_wood.empty() ? 0 : 1) + (m_woodBased.empty() ? 0 : 1);
}

bool DINCriteriaResult::kPlaneWithNonCapillar(const ZoneList& zones) const
{
    return std::any_of(m_nonCapillary.begin(), m_nonCapillary.end(), [&zones](std::size_t i) {
        return std::any_of(zones.begin(), zones.end(), [i](const ZoneList::value_type& zone) {
            return zone.first <= i && i <= zone.second;
        });
    });
}

QString DINCriteriaResult::DIN4108AccordanceText() const
{
    const ReportSettings& s = reportSettings();
    const double userLimit = s.m_nonCapillarAw * Material::SQRT_SECONDS_PER_HOUR;    // kg/(m2 h^0.5)
    if (s.m_DIN4108_3_Type != ReportSettings::DIN4108_3_UserDefined
        || std::fabs(userLimit - ReportSettings::nonCapillarAw(s.m_DIN4108_3_Type)) <= ZEB::NEAR_ZERO)
        return QString();
    const QString unit = tr("kg/m%1h%2").arg(QChar(0x00B2)).arg(QChar(0x00BD));
    return tr("The current calculation does not use the same water uptake limit for non-capillary materials ")
        + tr("as the standard DIN 4108-3 from 2014, 2018 or 2024.<br/>")
        + tr("Used value: %1 %2.<br/>").arg(QLocale().toString(userLimit, 'g', QLocale::FloatingPointShortest), unit)
        + tr("This limit is applied with the extended moisture-storage model, which is not a transient simulation after DIN EN 15026, the standard's alternative to the Glaser method.");
}
