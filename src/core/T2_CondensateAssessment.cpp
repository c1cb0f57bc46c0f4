#include "T2_CondensateAssessment.h"

#include <cmath>

#include "T2_Results.h"

namespace {

const double SECONDS_PER_DAY = 3600.0 * 24;
const double DRYING_DAYS_LIMIT = 90;
const double LIMIT_CAPILLARY = 1.0;       ///< kg/m2
const double LIMIT_NON_CAPILLARY = 0.5;   ///< kg/m2

bool glaserHasFigures(int glaserCode) {
    return glaserCode == Results::RC_NoCondensate || glaserCode >= Results::RC_OneCondensationPlane;
}

double rounded(double value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor;
}

} // namespace

CondensateAssessment CondensateAssessment::glaser(const Results& results)
{
    CondensateAssessment a;
    a.m_resultCode = results.m_resultCode;
    if (!glaserHasFigures(results.m_glaserResultCode))
        return a;
    a.m_basis = GlaserMethod;
    if (results.m_glaserResultCode == Results::RC_NoCondensate)
        return a;
    a.m_condensateMass = results.m_glaserCondensateMass;
    a.m_evaporableMass = results.m_glaserEvaporableMass;
    a.m_dryingTime = results.m_glaserDryingTime;
    // interfaces i1..i2 lie between layers i1 - 1 and i2, as the extended model names its zones
    for (const Results::Zone& zone : results.m_glaserZones)
        if (zone.first > 0)
            a.m_zones.emplace_back(zone.first - 1, zone.second);
    return a;
}

CondensateAssessment CondensateAssessment::verdictFor(const Results& results)
{
    switch (results.m_resultCode) {
        case Results::RC_AlgorithmFailure:
        case Results::RC_FillingTimeExceedsPeriod:
            return glaser(results);
        case Results::RC_OneLayer:
        case Results::RC_NoCondensate:
        case Results::RC_OneCondensationPlane:
        case Results::RC_OneCondensationZone:
        case Results::RC_SeveralPlanesOrZones:
            break;
        default: {
            CondensateAssessment a;
            a.m_resultCode = results.m_resultCode;
            return a;
        }
    }
    CondensateAssessment a;
    a.m_basis = ExtendedModel;
    a.m_resultCode = results.m_resultCode;
    if (results.m_resultCode >= Results::RC_OneCondensationPlane) {
        a.m_condensateMass = results.m_condensateMass;
        a.m_evaporableMass = results.m_evaporableMass;
        a.m_dryingTime = results.m_dryingTime;
        a.m_zones = results.m_condensationZones;
    }
    return a;
}

QString CondensateAssessment::basisText() const
{
    switch (m_basis) {
        case ExtendedModel:
            return tr("DIN 4108-3 verdict on the extended moisture-storage model.");
        case GlaserMethod:
            if (m_resultCode == Results::RC_FillingTimeExceedsPeriod)
                return tr("DIN 4108-3 verdict on the Glaser method: the hygroscopic filling time exceeds the "
                          "condensation period.");
            if (m_resultCode == Results::RC_AlgorithmFailure)
                return tr("DIN 4108-3 verdict on the Glaser method: the extended model has no solution for this "
                          "construction.");
            return tr("DIN 4108-3 verdict on the Glaser method.");
        default:
            if (m_resultCode == Results::RC_CondensationInsideSurface
                || m_resultCode == Results::RC_CondensationOutsideSurface)
                return tr("No DIN 4108-3 verdict: condensate forms on a surface.");
            return tr("No DIN 4108-3 verdict: the construction cannot be assessed.");
    }
}

bool CondensateAssessment::condensateLimitMet(double mass, double limit)
{
    return rounded(mass, 3) <= limit;
}

bool CondensateAssessment::dryingTimeMet(double seconds)
{
    return seconds >= 0 && rounded(seconds / SECONDS_PER_DAY, 2) < DRYING_DAYS_LIMIT;
}

double CondensateAssessment::condensateLimit(const DINCriteriaResult& criteria) const
{
    return criteria.kPlaneWithNonCapillar(m_zones) ? LIMIT_NON_CAPILLARY : LIMIT_CAPILLARY;
}

bool CondensateAssessment::condensateLimitMet(const DINCriteriaResult& criteria) const
{
    return m_basis != NotAssessable && condensateLimitMet(m_condensateMass, condensateLimit(criteria));
}

bool CondensateAssessment::woodLimitMet(const DINCriteriaResult& criteria) const
{
    if (m_basis == NotAssessable)
        return false;
    return criteria.woodbasedMaterials().empty() ? criteria.isWoodCriteriaFulfilled(m_condensateMass)
                                                 : criteria.isWoodBasedCriteriaFulfilled(m_condensateMass);
}

bool CondensateAssessment::fulfilsDIN4108_3(const InputData& input) const
{
    if (m_basis == NotAssessable)
        return false;
    if (!condensate())
        return true;
    const DINCriteriaResult criteria(input, m_zones);
    return condensateLimitMet(criteria) && woodLimitMet(criteria) && dryingTimeMet();
}
