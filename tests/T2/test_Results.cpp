/*
 * Pins down the Results record: what construction and clear() reset and what they leave, how
 * setSize() sizes the per-interface and per-layer vectors, how getUValue() is derived, and which
 * fields isEqual() compares. filledResults() builds a record with every field set to a nonzero
 * value. A test can then change one field on a copy and see whether the change is noticed. The
 * record describes two layers, so its interface vectors hold three values and its layer vectors
 * two.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "T2_Results.h"

namespace {

// A record with every field filled, as after a run with condensation.
Results filledResults()
{
    // Returned by value, so each caller gets its own record and one case's changes never reach
    // another's reference.
    Results r;
    r.m_resultCode = Results::RC_OneCondensationPlane;
    r.m_glaserResultCode = Results::RC_OneCondensationZone;
    r.m_thickness = 0.3;
    // The Glaser vectors are filled by hand, because setSize() leaves them alone: three interface
    // values and two layer values.
    r.m_glaserTemperatures = {19, 10, -9};
    r.m_glaserVaporPressures = {1100, 700, 200};
    r.m_glaserSaturationPressures = {2200, 1200, 280};
    r.m_glaserThermalResistances = {1, 2};
    r.m_glaserDiffusionResistances = {3e9, 4e9};
    r.m_glaserCondensateMass = 0.2;
    r.m_glaserEvaporableMass = 0.5;
    r.m_glaserDryingTime = 1e6;
    r.m_firstCondensationInterface = 1;
    r.m_lastCondensationInterface = 1;
    r.m_condensationZones = {{0, 1}};
    r.m_glaserZones = {{1, 1}};
    r.m_uValueMoist = 0.3;
    r.m_totalResistanceDry = 3.3;
    r.m_totalResistanceMoist = 3.2;
    r.m_layerResistanceDry = 3.0;
    r.m_layerResistanceMoist = 2.9;
    r.m_condensateMassSteady = 0.4;
    r.m_condensateMass = 0.3;
    r.m_timeConstant = 2e6;
    r.m_hygroscopicFillingTime = 3e5;
    r.m_dryingTime = 4e6;
    r.m_evaporableMass = 0.6;
    // setSize(2) fixes the shape first; the assignments below keep it, with three values per
    // interface vector and two per layer vector.
    r.setSize(2);
    r.m_temperatures = {19, 9, -9};
    r.m_saturationPressures = {2200, 1150, 280};
    r.m_vaporPressures = {1100, 650, 200};
    r.m_layerResistances = {1, 1.9};
    r.m_diffusionResistances = {5e9, 6e9};
    r.m_liquidResistances = {1e3, 2e3};
    r.m_innerMoistureContents = {0.01, 0.02};
    r.m_outerMoistureContents = {0.015, 0.025};
    r.sk_Tavo = {0.001, 0};
    r.m_condensateMasses = {0.3, 0};
    r.m_messages << "message";
    return r;
}

} // namespace

TEST(Results, ConstructionAndClear)
{
    // A fresh record has result codes 0 and interfaces -1. clear() below differs on the codes,
    // setting both to 1.
    const Results fresh;
    EXPECT_EQ(fresh.m_resultCode, 0);
    EXPECT_EQ(fresh.m_glaserResultCode, 0);
    EXPECT_EQ(fresh.m_firstCondensationInterface, -1);
    EXPECT_EQ(fresh.m_lastCondensationInterface, -1);
    EXPECT_TRUE(fresh.m_temperatures.empty());
    EXPECT_TRUE(fresh.m_messages.isEmpty());

    Results r = filledResults();
    r.clear();
    EXPECT_EQ(r.m_resultCode, 1);
    EXPECT_EQ(r.m_glaserResultCode, 1);
    EXPECT_EQ(r.m_firstCondensationInterface, -1);
    EXPECT_EQ(r.m_lastCondensationInterface, -1);
    // The doubles are copied into an initializer list; the vectors below are listed by pointer so
    // they are not copied.
    for (double v : {r.m_glaserCondensateMass, r.m_glaserEvaporableMass, r.m_glaserDryingTime,
                     r.m_uValueMoist, r.m_totalResistanceDry, r.m_totalResistanceMoist,
                     r.m_layerResistanceDry, r.m_layerResistanceMoist, r.m_condensateMassSteady,
                     r.m_condensateMass, r.m_timeConstant, r.m_hygroscopicFillingTime,
                     r.m_dryingTime, r.m_evaporableMass})
        EXPECT_EQ(v, 0.0);
    for (const std::vector<double>* v : {&r.m_glaserTemperatures, &r.m_glaserVaporPressures,
                                         &r.m_glaserSaturationPressures, &r.m_glaserThermalResistances,
                                         &r.m_glaserDiffusionResistances, &r.m_layerResistances,
                                         &r.m_diffusionResistances, &r.m_liquidResistances,
                                         &r.m_temperatures, &r.m_saturationPressures, &r.m_vaporPressures,
                                         &r.m_innerMoistureContents, &r.m_outerMoistureContents,
                                         &r.sk_Tavo, &r.m_condensateMasses})
        EXPECT_TRUE(v->empty());
    EXPECT_TRUE(r.m_condensationZones.empty());
    EXPECT_TRUE(r.m_messages.isEmpty());
    // left for the calculation to set
    EXPECT_EQ(r.m_thickness, 0.3);
    // m_glaserZones also survives clear(), still holding the one zone that filledResults set.
    EXPECT_EQ(r.m_glaserZones.size(), 1u);
}

TEST(Results, SetSizeGrowsAndShrinks)
{
    Results r;
    // Growing gives each interface vector n + 1 entries and each layer vector n entries, with the
    // new entries zero-filled.
    r.setSize(3);
    for (const std::vector<double>* v : {&r.m_temperatures, &r.m_saturationPressures, &r.m_vaporPressures}) {
        EXPECT_EQ(v->size(), 4u);
        EXPECT_EQ(v->back(), 0.0);
    }
    for (const std::vector<double>* v : {&r.m_layerResistances, &r.m_diffusionResistances, &r.m_liquidResistances,
                                         &r.m_innerMoistureContents, &r.m_outerMoistureContents,
                                         &r.sk_Tavo, &r.m_condensateMasses})
        EXPECT_EQ(v->size(), 3u);
    EXPECT_TRUE(r.m_glaserTemperatures.empty());      // the Glaser method sizes its own

    r.m_temperatures = {1, 2, 3, 4};
    r.m_layerResistances = {5, 6, 7};
    // Shrinking cuts from the end, so earlier values survive: four temperatures become {1, 2} at n
    // = 1 and grow back to {1, 2, 0} at n = 2.
    r.setSize(1);
    EXPECT_EQ(r.m_temperatures, (std::vector<double>{1, 2}));
    EXPECT_EQ(r.m_layerResistances, (std::vector<double>{5}));
    r.setSize(2);
    EXPECT_EQ(r.m_temperatures, (std::vector<double>{1, 2, 0}));
    EXPECT_EQ(r.m_layerResistances, (std::vector<double>{5, 0}));
    // At n = 0, one interface value remains and the layer vectors are empty.
    r.setSize(0);
    EXPECT_EQ(r.m_temperatures.size(), 1u);
    EXPECT_TRUE(r.m_condensateMasses.empty());
}

TEST(Results, UValueUsesFixedSurfaceResistances)
{
    Results r;
    // getUValue() takes 1 / (0.04 + m_layerResistanceDry + 0.13) and ignores the total. For
    // example, 0.83 gives 1 / 1.0 = 1.0, and 4.83 gives 1 / 5.0 = 0.2.
    struct Case { double layerResistance; double u; };
    const Case cases[] = {
        {1.83, 0.5},            // 1 / (0.04 + 1.83 + 0.13)
        {0.83, 1.0},
        {4.83, 0.2},
    };
    for (const Case& c : cases) {
        r.m_layerResistanceDry = c.layerResistance;
        r.m_totalResistanceDry = 100;   // not used
        EXPECT_NEAR(r.getUValue(), c.u, 1e-12) << c.layerResistance;
    }
}

TEST(Results, IsEqualComparesComputedValuesExactly)
{
    // Each case changes one field of a freshly filled copy through its Change callback; equal says
    // whether isEqual should still report a match.
    typedef std::function<void(Results&)> Change;
    // NaN compares unequal to every number, so a record holding NaN where the reference holds a
    // number never matches. The lambdas capture it by copy with [=].
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { const char* what; Change change; bool equal; };
    // A change in size counts as a difference too: dropping the last Glaser vapour pressure, or
    // adding a temperature, makes the records unequal.
    const Case cases[] = {
        {"unchanged", [](Results&) {}, true},
        // not compared
        {"message", [](Results& r) { r.m_messages << "other"; }, true},
        {"total resistances", [](Results& r) { r.m_totalResistanceDry = 9; r.m_totalResistanceMoist = 9; }, true},
        {"layer resistance sums", [](Results& r) { r.m_layerResistanceDry = 9; r.m_layerResistanceMoist = 9; }, true},
        {"evaporable mass", [](Results& r) { r.m_evaporableMass = 9; }, true},
        {"Glaser zones", [](Results& r) { r.m_glaserZones.clear(); }, true},
        // compared
        {"result code", [](Results& r) { r.m_resultCode = 10; }, false},
        {"Glaser code", [](Results& r) { r.m_glaserResultCode = 9; }, false},
        {"thickness", [](Results& r) { r.m_thickness += 1e-15; }, false},
        {"Glaser condensate", [](Results& r) { r.m_glaserCondensateMass = 0.21; }, false},
        {"Glaser evaporable", [](Results& r) { r.m_glaserEvaporableMass = 0.51; }, false},
        {"Glaser drying time", [](Results& r) { r.m_glaserDryingTime = 2e6; }, false},
        {"first interface", [](Results& r) { r.m_firstCondensationInterface = 0; }, false},
        {"last interface", [](Results& r) { r.m_lastCondensationInterface = 2; }, false},
        {"moist U-value", [](Results& r) { r.m_uValueMoist = 0.31; }, false},
        {"steady condensate", [](Results& r) { r.m_condensateMassSteady = 0.41; }, false},
        {"condensate", [](Results& r) { r.m_condensateMass = 0.31; }, false},
        {"time constant", [](Results& r) { r.m_timeConstant = 1; }, false},
        {"filling time", [](Results& r) { r.m_hygroscopicFillingTime = 1; }, false},
        {"drying time", [](Results& r) { r.m_dryingTime = 1; }, false},
        {"NaN condensate", [=](Results& r) { r.m_condensateMass = nan; }, false},
        {"Glaser temperature value", [](Results& r) { r.m_glaserTemperatures[1] = 11; }, false},
        {"Glaser vapour pressures", [](Results& r) { r.m_glaserVaporPressures.pop_back(); }, false},
        {"Glaser saturation pressures", [](Results& r) { r.m_glaserSaturationPressures[0] = 1; }, false},
        {"Glaser thermal resistances", [](Results& r) { r.m_glaserThermalResistances[0] = 1.5; }, false},
        {"Glaser diffusion resistances", [](Results& r) { r.m_glaserDiffusionResistances[1] = 1; }, false},
        {"temperature count", [](Results& r) { r.m_temperatures.push_back(-10); }, false},
        {"NaN temperature", [=](Results& r) { r.m_temperatures[1] = nan; }, false},
        {"saturation pressures", [](Results& r) { r.m_saturationPressures[2] = 1; }, false},
        {"vapour pressures", [](Results& r) { r.m_vaporPressures[2] = 1; }, false},
        {"layer resistances", [](Results& r) { r.m_layerResistances[1] = 1; }, false},
        {"diffusion resistances", [](Results& r) { r.m_diffusionResistances[1] = 1; }, false},
        {"liquid resistances", [](Results& r) { r.m_liquidResistances[1] = 1; }, false},
        {"inner moisture", [](Results& r) { r.m_innerMoistureContents[1] = 1; }, false},
        {"outer moisture", [](Results& r) { r.m_outerMoistureContents[1] = 1; }, false},
        {"wet widths", [](Results& r) { r.sk_Tavo[1] = 0.002; }, false},
        {"condensate masses", [](Results& r) { r.m_condensateMasses[1] = 0.1; }, false},
        {"condensation zones", [](Results& r) { r.m_condensationZones = {{0, 0}}; }, false},
    };
    // The reference is built once, and each case starts from its own filled copy, so changes never
    // add up across cases.
    const Results reference = filledResults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Results r = filledResults();
        c.change(r);
        // Both directions are checked, so isEqual must give the same answer either way. The 1e-15
        // thickness case shows the comparison has no tolerance.
        EXPECT_EQ(r.isEqual(reference), c.equal);
        EXPECT_EQ(reference.isEqual(r), c.equal);
    }
}
