/*
 * Holds one calculation's output and brings it back to an empty state. The constructor and clear()
 * reset the figures, codes and vectors. setSize() then gives the extended model's vectors their
 * lengths before a run fills them. getUValue() derives the U-value from the stored dry layer
 * resistance and heat-flow direction, and isEqual() compares two records value by value.
 */
#include "T2_Results.h"

Results::Results()
{
    // clear() leaves both codes at RC_InvalidInput, so they are set afterwards to mark a fresh
    // record as having no layers.
    clear();
    m_resultCode = RC_NoLayers;
    m_glaserResultCode = RC_NoLayers;
}

void Results::clear()
{
    // m_thickness, m_heatFlowDirection and m_glaserZones are not touched here and keep the values
    // of the previous run.
    m_resultCode = RC_InvalidInput;
    m_glaserResultCode = RC_InvalidInput;
    m_glaserCondensateMass = 0;
    m_glaserEvaporableMass = 0;
    m_glaserDryingTime = 0;
    m_firstCondensationInterface = -1;
    m_lastCondensationInterface = -1;
    m_uValueMoist = 0;
    m_totalResistanceDry = 0;
    m_totalResistanceMoist = 0;
    m_layerResistanceDry = 0;
    m_layerResistanceMoist = 0;
    m_condensateMassSteady = 0;
    m_condensateMass = 0;
    m_timeConstant = 0;
    m_hygroscopicFillingTime = 0;
    m_dryingTime = 0;
    m_evaporableMass = 0;
    // Emptying these lets a failed run show no profile left over from an earlier one.
    for (std::vector<double>* v : {&m_glaserTemperatures, &m_glaserVaporPressures, &m_glaserSaturationPressures,
                                   &m_glaserThermalResistances, &m_glaserDiffusionResistances, &m_glaserPlaneMasses,
                                   &m_layerResistances, &m_diffusionResistances, &m_liquidResistances,
                                   &m_temperatures, &m_saturationPressures, &m_vaporPressures,
                                   &m_innerMoistureContents, &m_outerMoistureContents, &sk_Tavo,
                                   &m_condensateMasses})
        v->clear();
    m_condensationZones.clear();
    m_messages.clear();
}

void Results::setSize(std::size_t n)
{
    // A construction of n layers has n + 1 interfaces: three layers give four temperatures. resize
    // keeps the existing entries and sets only new ones to 0. The Glaser vectors are not sized
    // here.
    for (std::vector<double>* v : {&m_temperatures, &m_saturationPressures, &m_vaporPressures})
        v->resize(n + 1, 0);
    for (std::vector<double>* v : {&m_layerResistances, &m_diffusionResistances, &m_liquidResistances,
                                   &m_innerMoistureContents, &m_outerMoistureContents, &sk_Tavo,
                                   &m_condensateMasses})
        v->resize(n, 0);
}

// Any other direction, such as -1 from a damaged file, falls back to horizontal.
double Results::isoInsideSurfaceResistance(int heatFlowDirection)
{
    switch (heatFlowDirection) {
        case 0: return 0.10;    // upwards
        case 1: return 0.17;    // downwards
        default: return 0.13;   // horizontal
    }
}

double Results::getUValue() const
{
    const double isoOutsideSurfaceResistance = 0.04;
    // With a dry layer resistance of 2.0 and horizontal flow, the result is 1 / (0.13 + 2.0 +
    // 0.04) ≈ 0.46. After clear(), the layer resistance is 0 and gives 1 / 0.17 ≈ 5.9.
    return 1 / (isoInsideSurfaceResistance(m_heatFlowDirection) + m_layerResistanceDry + isoOutsideSurfaceResistance);
}

// Plain == throughout: a NaN never compares equal, also inside the vectors.
bool Results::isEqual(const Results& other) const
{
    // Vectors compare their sizes first, so records with different layer counts are never equal.
    return m_resultCode == other.m_resultCode
        && m_glaserResultCode == other.m_glaserResultCode
        && m_heatFlowDirection == other.m_heatFlowDirection
        && m_thickness == other.m_thickness
        && m_glaserCondensateMass == other.m_glaserCondensateMass
        && m_glaserPlaneMasses == other.m_glaserPlaneMasses
        && m_glaserEvaporableMass == other.m_glaserEvaporableMass
        && m_glaserDryingTime == other.m_glaserDryingTime
        && m_firstCondensationInterface == other.m_firstCondensationInterface
        && m_lastCondensationInterface == other.m_lastCondensationInterface
        && m_uValueMoist == other.m_uValueMoist
        && m_condensateMassSteady == other.m_condensateMassSteady
        && m_condensateMass == other.m_condensateMass
        && m_timeConstant == other.m_timeConstant
        && m_hygroscopicFillingTime == other.m_hygroscopicFillingTime
        && m_dryingTime == other.m_dryingTime
        && m_glaserTemperatures == other.m_glaserTemperatures
        && m_glaserVaporPressures == other.m_glaserVaporPressures
        && m_glaserSaturationPressures == other.m_glaserSaturationPressures
        && m_glaserThermalResistances == other.m_glaserThermalResistances
        && m_glaserDiffusionResistances == other.m_glaserDiffusionResistances
        && m_layerResistances == other.m_layerResistances
        && m_diffusionResistances == other.m_diffusionResistances
        && m_liquidResistances == other.m_liquidResistances
        && m_temperatures == other.m_temperatures
        && m_saturationPressures == other.m_saturationPressures
        && m_vaporPressures == other.m_vaporPressures
        && m_innerMoistureContents == other.m_innerMoistureContents
        && m_outerMoistureContents == other.m_outerMoistureContents
        && sk_Tavo == other.sk_Tavo
        && m_condensateMasses == other.m_condensateMasses
        && m_condensationZones == other.m_condensationZones;
}
