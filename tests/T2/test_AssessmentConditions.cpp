/*
 * Checks AssessmentConditions, the inside and outside boundary climates for the condensation and
 * evaporation periods, against the presets of two editions of a standard and against custom
 * values. Each test builds a climate for a standard type and changes it through setType,
 * setSingleValue, the whole-condition setters or the period setters. It then compares the
 * conditions, the stored type, detectType, check or isEqual. setType applies presets, the setters
 * re-detect the stored type from the values, and detectType works the type out from the values
 * alone. The table-driven tests run each change on a fresh climate under SCOPED_TRACE, so a
 * failure names its case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "T2_AssessmentConditions.h"
#include "T2_ClimateGroups.h"

namespace {

typedef AssessmentConditions AC;

// Evaporation climate of the 2014/2018/2024 standard, worked out by hand:
// T with pvsat(T) = 1700 Pa: 100 ((1700 / 288.68)^(1 / 8.02) - 1.098) = 14.943 C
// (the rounded constants of the inverse give 14.9429); rh = 1200 / 1700 = 70.588 %.
const double T_EV_2024 = 14.943;
const double RH_EV_2024 = 70.5882;

// Compares the three values of one condition, and the period and side are checked separately where
// they matter. The evaporation checks pass 1e-3 because T_EV_2024 and RH_EV_2024 are rounded.
void expectValues(const BoundaryCondition& bc, double T, double rh, double Rs, double tolerance = 1e-9)
{
    EXPECT_NEAR(bc.m_temperature, T, tolerance);
    EXPECT_NEAR(bc.m_relativeHumidity, rh, tolerance);
    EXPECT_NEAR(bc.m_surfaceResistance, Rs, tolerance);
}

// Standard 2 climate with the stored type set to custom.
AC standard2StoredAsCustom()
{
    // setType with ST_Custom and no preset keeps values that still match the 2024 presets. The
    // stored type then disagrees with what detectType finds, which several tests start from.
    AC ac(AC::ST_DIN4108_2024);
    ac.setType(AC::ST_Custom);
    return ac;
}

} // namespace

TEST(AssessmentConditions, DefaultProjectClimateIsStandard2024)
{
    const AC ac(AC::ST_DIN4108_2024);
    EXPECT_EQ(ac.type(), AC::ST_DIN4108_2024);
    EXPECT_EQ(ac.detectType(), AC::ST_DIN4108_2024);
    // The 2024 climate has the inside at 20 C, 50 % and Rs 0.25 for both periods, and the outside
    // at -5 C, 80 % and Rs 0.04 for condensation only.
    expectValues(ac.condensationInsideCond(), 20, 50, 0.25);
    EXPECT_EQ(ac.condensationInsideCond().m_period, PT_Both);
    EXPECT_FALSE(ac.condensationInsideCond().m_outside);
    expectValues(ac.condensationOutsideCond(), -5, 80, 0.04);
    EXPECT_EQ(ac.condensationOutsideCond().m_period, PT_Condensation);
    EXPECT_TRUE(ac.condensationOutsideCond().m_outside);
    expectValues(ac.evaporationInsideCond(), T_EV_2024, RH_EV_2024, 0.25, 1e-3);
    expectValues(ac.evaporationOutsideCond(), T_EV_2024, RH_EV_2024, 0.04, 1e-3);
    // true gives the periods in days and false gives them in seconds: 90 d × 86400 s = 7,776,000
    // s.
    EXPECT_EQ(ac.condensationTime(true), 90.0);
    EXPECT_EQ(ac.evaporationTime(true), 90.0);
    EXPECT_EQ(ac.condensationTime(false), 90.0 * 86400);
    EXPECT_EQ(ac.evaporationTime(false), 90.0 * 86400);
    // The vapour pressure at the evaporation plane is the 1700 Pa that T_EV_2024 is derived from.
    EXPECT_EQ(ac.evaporationVaporPressureKPlane(), 1700.0);
    EXPECT_TRUE(ac.check());
}

TEST(AssessmentConditions, SetType2001OnDefaultClimate)
{
    AC ac(AC::ST_DIN4108_2024);
    // Changing the standard replaces the presets of both periods and the period lengths. The
    // inside Rs goes from 0.25 to 0.13, the outside from -5 C to -10 C, evaporation becomes 12 C
    // at 70 %, and condensation lasts 60 days while evaporation stays at 90.
    ac.setType(AC::ST_DIN4108_2001);
    EXPECT_EQ(ac.type(), AC::ST_DIN4108_2001);
    expectValues(ac.condensationInsideCond(), 20, 50, 0.13);     // 10 not allowed: smallest allowed is 1
    expectValues(ac.condensationOutsideCond(), -10, 80, 0.04);   // preset 11
    expectValues(ac.evaporationInsideCond(), 12, 70, 0.13);
    expectValues(ac.evaporationOutsideCond(), 12, 70, 0.04);
    EXPECT_EQ(ac.condensationTime(true), 60.0);
    EXPECT_EQ(ac.evaporationTime(true), 90.0);
    EXPECT_EQ(ac.detectType(), AC::ST_DIN4108_2001);

    // and back: the 2001 presets are not allowed by the newer standard
    ac.setType(AC::ST_DIN4108_2024);
    expectValues(ac.condensationInsideCond(), 20, 50, 0.25);
    expectValues(ac.condensationOutsideCond(), -5, 80, 0.04);
    expectValues(ac.evaporationInsideCond(), T_EV_2024, RH_EV_2024, 0.25, 1e-3);
    EXPECT_EQ(ac.condensationTime(true), 90.0);
    EXPECT_EQ(ac.detectType(), AC::ST_DIN4108_2024);
}

TEST(AssessmentConditions, SetTypeWithRequestedPreset)
{
    // One case for each requested preset, with the expected inside Rs and the expected outside
    // condensation values.
    struct Case {
        AC::StandardType standard;
        BoundaryClimateType preset;
        double insideRs;
        double outsideT, outsideRh, outsideRs;
    };
    // An outdoor preset replaces only the outside condition and an indoor preset only the inside.
    // A preset the standard does not allow is ignored, and the standard's default presets remain.
    const Case cases[] = {
        {AC::ST_DIN4108_2001, BCT_DIN4108_2001_OutdoorVentilated, 0.13, -10, 80, 0.08},
        {AC::ST_DIN4108_2001, BCT_DIN4108_2001_OutdoorGround, 0.13, -10, 80, 1e-8},
        {AC::ST_DIN4108_2001, BCT_DIN4108_2001_IndoorDownwards, 0.17, -10, 80, 0.04},
        // indoor but not allowed by 2001: the inside keeps its choice
        {AC::ST_DIN4108_2001, BCT_ISO6946_IndoorHorizontal, 0.13, -10, 80, 0.04},
        // allowed by no standard
        {AC::ST_DIN4108_2001, BCT_DIN4108_2024_OutdoorGround, 0.13, -10, 80, 0.04},
        {AC::ST_DIN4108_2001, BCT_None, 0.13, -10, 80, 0.04},
        // custom: from the default climate (presets 10 and 13, both allowed)
        {AC::ST_Custom, BCT_DIN4108_8_IndoorBuiltInCupboards, 1.0, -5, 80, 0.04},
        {AC::ST_Custom, BCT_ISO6946_Outdoor, 0.25, -10, 80, 0.04},
        {AC::ST_Custom, BCT_Custom, 0.25, -10, 70, 0.04},    // type 0 counts as the outside's custom entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "standard " << c.standard << " preset " << c.preset);
        // Each case starts from the 2024 climate. Under custom, the side the preset does not name
        // keeps its 2024 values, inside Rs 0.25 or outside -5 C.
        AC ac(AC::ST_DIN4108_2024);
        ac.setType(c.standard, c.preset);
        EXPECT_EQ(ac.type(), c.standard);
        EXPECT_NEAR(ac.condensationInsideCond().m_surfaceResistance, c.insideRs, 1e-12);
        expectValues(ac.condensationOutsideCond(), c.outsideT, c.outsideRh, c.outsideRs);
        // The side flags stay correct whichever preset was applied.
        EXPECT_TRUE(ac.condensationOutsideCond().m_outside);
        EXPECT_FALSE(ac.condensationInsideCond().m_outside);
    }
}

TEST(AssessmentConditions, SetTypeCustomKeepsAllowedPresetsAndResetsCustomValues)
{
    AC ac = standard2StoredAsCustom();
    const AC reference(AC::ST_DIN4108_2024);
    EXPECT_EQ(ac.type(), AC::ST_Custom);                  // not re-detected by setType
    EXPECT_EQ(ac.detectType(), AC::ST_DIN4108_2024);
    EXPECT_TRUE(ac.isEqual(reference));
    expectValues(ac.evaporationInsideCond(), T_EV_2024, RH_EV_2024, 0.25, 1e-3);

    // inside edited to values of no preset, then an outside preset is chosen
    ac.setSingleValue(VT_Temperature, PT_Condensation, true, 21);
    // After the edit the inside matches no preset, so re-detection keeps the type custom.
    EXPECT_EQ(ac.type(), AC::ST_Custom);
    // Choosing an outdoor preset under custom also checks the inside. 21 C fits no allowed indoor
    // preset, so the inside is reset to the custom entry.
    ac.setType(AC::ST_Custom, BCT_ISO6946_Outdoor);
    expectValues(ac.condensationOutsideCond(), -10, 80, 0.04);
    EXPECT_EQ(ac.condensationOutsideCond().m_period, PT_Condensation);
    expectValues(ac.condensationInsideCond(), 20, 50, 0.125);     // indoor custom entry
    EXPECT_EQ(ac.condensationInsideCond().m_period, PT_Both);
    // evaporation climate and periods untouched
    expectValues(ac.evaporationInsideCond(), T_EV_2024, RH_EV_2024, 0.25, 1e-3);
    EXPECT_EQ(ac.condensationTime(true), 90.0);
}

TEST(AssessmentConditions, SettersRedetectStandard)
{
    AC ac = standard2StoredAsCustom();
    ac.setSingleValue(VT_Temperature, PT_None, true, 5);  // writes nothing, but re-detects
    EXPECT_EQ(ac.type(), AC::ST_DIN4108_2024);
    EXPECT_EQ(ac.condensationInsideCond().m_temperature, 20.0);
    EXPECT_NEAR(ac.evaporationInsideCond().m_temperature, T_EV_2024, 1e-3);

    // Writing a condensation Rs of 0.13 leaves the evaporation Rs at 0.25, and the climate no
    // longer matches 2024.
    ac.setSingleValue(VT_SurfaceResistance, PT_Condensation, true, 0.13);
    EXPECT_EQ(ac.evaporationInsideCond().m_surfaceResistance, 0.25);
    EXPECT_EQ(ac.type(), AC::ST_Custom);

    // PT_Both writes both periods at once, which restores the 2024 match.
    ac.setSingleValue(VT_SurfaceResistance, PT_Both, true, 0.25);
    EXPECT_EQ(ac.type(), AC::ST_DIN4108_2024);

    // Only the outside evaporation humidity changes, and the outside condensation stays at 80 %.
    ac.setSingleValue(VT_RelativeHumidity, PT_Evaporation, false, 60);
    EXPECT_EQ(ac.condensationOutsideCond().m_relativeHumidity, 80.0);
    EXPECT_EQ(ac.evaporationOutsideCond().m_relativeHumidity, 60.0);
    EXPECT_EQ(ac.type(), AC::ST_Custom);

    BoundaryCondition ev = ac.evaporationOutsideCond();
    // 1200 / 1700 × 100 = 70.588 %, the 2024 evaporation humidity, so detection matches again
    // within its tolerance.
    ev.m_relativeHumidity = 1200.0 / 1700 * 100;
    ac.setEvaporationOutsideCond(ev);
    EXPECT_EQ(ac.type(), AC::ST_DIN4108_2024);

    // A 91-day evaporation period matches neither standard, so the type becomes custom.
    ac.setEvaporationTime(91);
    EXPECT_EQ(ac.type(), AC::ST_Custom);
    ac.setEvaporationTime(90);
    ac.setCondensationTime(60);      // period length is not tied to the standard
    EXPECT_EQ(ac.type(), AC::ST_DIN4108_2024);
}

// detectType on climates built from the standards, one change at a time.
TEST(AssessmentConditions, DetectTypeScenarios)
{
    // Each case is one change, applied to a fresh climate of its start standard.
    typedef std::function<void(AC&)> Change;
    // Binds a condition setter and a condition, both by value, into a change. This lets a test set
    // a whole condition together with its own period and side flags.
    auto setCond = [](void (AC::*setter)(const BoundaryCondition&), BoundaryCondition bc) {
        return [=](AC& ac) { (ac.*setter)(bc); };
    };
    struct Case { const char* what; AC::StandardType start; Change change; AC::StandardType expected; };
    // Condensation periods of 60 and 90 days match both 2001 and 2024, while 61 days does not.
    // 60.0001 days and a temperature shift of 0.9e-4 both lie within the comparison tolerance.
    const Case cases[] = {
        {"2001 as set", AC::ST_DIN4108_2001, [](AC&) {}, AC::ST_DIN4108_2001},
        {"2001 with 90 condensation days", AC::ST_DIN4108_2001, [](AC& ac) { ac.setCondensationTime(90); }, AC::ST_DIN4108_2001},
        {"2001 with 61 condensation days", AC::ST_DIN4108_2001, [](AC& ac) { ac.setCondensationTime(61); }, AC::ST_Custom},
        {"2001 with 60.0001 condensation days", AC::ST_DIN4108_2001, [](AC& ac) { ac.setCondensationTime(60.0001); }, AC::ST_DIN4108_2001},
        {"2001 downwards, ground", AC::ST_DIN4108_2001,
            [](AC& ac) { ac.setType(AC::ST_DIN4108_2001, BCT_DIN4108_2001_IndoorDownwards);
                         ac.setType(AC::ST_DIN4108_2001, BCT_DIN4108_2001_OutdoorGround); }, AC::ST_DIN4108_2001},
        {"2001 ventilated", AC::ST_DIN4108_2001,
            [](AC& ac) { ac.setType(AC::ST_DIN4108_2001, BCT_DIN4108_2001_OutdoorVentilated); }, AC::ST_DIN4108_2001},
        {"2001 evaporation at 12.5 C", AC::ST_DIN4108_2001,
            [](AC& ac) { ac.setSingleValue(VT_Temperature, PT_Evaporation, false, 12.5); }, AC::ST_Custom},
        {"2001 evaporation at 71 %", AC::ST_DIN4108_2001,
            [](AC& ac) { ac.setSingleValue(VT_RelativeHumidity, PT_Evaporation, true, 71); }, AC::ST_Custom},
        {"2001 with the 2024 evaporation climate", AC::ST_DIN4108_2001,
            [](AC& ac) { ac.setSingleValue(VT_Temperature, PT_Evaporation, true, 14.9429);
                         // Both sides at 14.9429 C and 1200 / 17 = 70.588 % give the 2024
                         // evaporation climate, but the 2001 condensation presets remain, so the
                         // mix is custom.
                         ac.setSingleValue(VT_Temperature, PT_Evaporation, false, 14.9429);
                         ac.setSingleValue(VT_RelativeHumidity, PT_Evaporation, true, 1200.0 / 17);
                         ac.setSingleValue(VT_RelativeHumidity, PT_Evaporation, false, 1200.0 / 17); }, AC::ST_Custom},
        // inside 2001, outside 2024: mixed standards
        {"2001 inside, 2024 outside", AC::ST_DIN4108_2001,
            [=](AC& ac) { setCond(&AC::setCondensationOutsideCond, BoundaryCondition(-5, 80, 0.04, PT_Condensation, true))(ac); },
            AC::ST_Custom},
        {"2001 outside the ISO 6946 value twin", AC::ST_DIN4108_2001,
            [=](AC& ac) { setCond(&AC::setCondensationOutsideCond, BoundaryCondition(-10, 80, 0.04, PT_None, false))(ac); },
            AC::ST_DIN4108_2001},     // values only: the condition's period and side do not count
        {"2024 as set", AC::ST_DIN4108_2024, [](AC&) {}, AC::ST_DIN4108_2024},
        {"2024 with 60 condensation days", AC::ST_DIN4108_2024, [](AC& ac) { ac.setCondensationTime(60); }, AC::ST_DIN4108_2024},
        {"2024 inside 2001 preset", AC::ST_DIN4108_2024,
            [](AC& ac) { ac.setSingleValue(VT_SurfaceResistance, PT_Both, true, 0.13); }, AC::ST_Custom},
        {"2024 outside ground", AC::ST_DIN4108_2024,
            [](AC& ac) { ac.setSingleValue(VT_SurfaceResistance, PT_Both, false, 1e-8); }, AC::ST_Custom},
        {"2024 evaporation 12 C / 70 %", AC::ST_DIN4108_2024,
            [](AC& ac) { for (bool inside : {true, false}) {
                             // Both sides at 12 C and 70 % bring the 2001 evaporation climate into
                             // the 2024 condensation climate, which is custom.
                             ac.setSingleValue(VT_Temperature, PT_Evaporation, inside, 12);
                             ac.setSingleValue(VT_RelativeHumidity, PT_Evaporation, inside, 70); } }, AC::ST_Custom},
        {"2024 evaporation within tolerance", AC::ST_DIN4108_2024,
            [](AC& ac) { ac.setSingleValue(VT_Temperature, PT_Evaporation, true, ac.evaporationInsideCond().m_temperature + 0.9e-4); },
            AC::ST_DIN4108_2024},
        {"2024 evaporation outside Rs differs", AC::ST_DIN4108_2024,
            [](AC& ac) { ac.setSingleValue(VT_SurfaceResistance, PT_Evaporation, false, 0.08); }, AC::ST_Custom},
        {"2024 ISO 13788 value twin inside", AC::ST_DIN4108_2024,
            [=](AC& ac) { setCond(&AC::setCondensationInsideCond, BoundaryCondition(20, 50, 0.25, PT_Both, false))(ac); },
            AC::ST_DIN4108_2024},
        {"custom values", AC::ST_DIN4108_2024,
            [](AC& ac) { ac.setSingleValue(VT_Temperature, PT_Both, true, 22); }, AC::ST_Custom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AC ac(c.start);
        c.change(ac);
        // Only detectType is checked here, and the stored type plays no part in the case.
        EXPECT_EQ(ac.detectType(), c.expected);
    }
}

// Invalid climates must fail the check so that no verdict is given for them.
TEST(AssessmentConditions, CheckLimits)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    typedef std::function<void(AC&)> Change;
    // Builds a change that writes one value for a given period and side.
    auto value = [](ValueType vt, PeriodType pt, bool inside, double v) -> Change {
        return [=](AC& ac) { ac.setSingleValue(vt, pt, inside, v); };
    };
    struct Case { const char* what; Change change; bool valid; };
    // The temperature must lie in -40…80 C and the humidity in 0…100 %, both ends included. The
    // condensation Rs must be finite and above zero, with the outside Rs at most 1 (1.001 fails,
    // the ground value 1e-8 passes). The evaporation Rs may be 0 but not infinite. Periods must be
    // finite and above zero, fractions of a day pass, and 366 days fails. NaN fails in every field
    // tried.
    const Case cases[] = {
        {"-40 C", value(VT_Temperature, PT_Condensation, false, -40), true},
        {"80 C", value(VT_Temperature, PT_Evaporation, true, 80), true},
        {"0 %", value(VT_RelativeHumidity, PT_Condensation, true, 0), true},
        {"outside Rs 1.001", value(VT_SurfaceResistance, PT_Condensation, false, 1.001), false},
        {"condensation period 366 d", [](AC& ac) { ac.setCondensationTime(366); }, false},
        {"100 %", value(VT_RelativeHumidity, PT_Evaporation, false, 100), true},
        {"-40.001 C", value(VT_Temperature, PT_Evaporation, false, -40.001), false},
        {"80.001 C", value(VT_Temperature, PT_Condensation, true, 80.001), false},
        {"-0.001 %", value(VT_RelativeHumidity, PT_Evaporation, true, -0.001), false},
        {"100.001 %", value(VT_RelativeHumidity, PT_Condensation, false, 100.001), false},
        {"NaN temperature", value(VT_Temperature, PT_Condensation, true, nan), false},
        {"NaN humidity", value(VT_RelativeHumidity, PT_Evaporation, false, nan), false},
        {"inside Rs 0", value(VT_SurfaceResistance, PT_Condensation, true, 0), false},
        {"outside Rs 0", value(VT_SurfaceResistance, PT_Condensation, false, 0), false},
        {"outside Rs negative", value(VT_SurfaceResistance, PT_Condensation, false, -0.04), false},
        {"evaporation Rs 0", value(VT_SurfaceResistance, PT_Evaporation, true, 0), true},
        {"ground Rs 1e-8", value(VT_SurfaceResistance, PT_Condensation, false, 1e-8), true},
        // alpha 0 in a project file gives an infinite resistance
        {"inside Rs infinite", value(VT_SurfaceResistance, PT_Condensation, true, inf), false},
        {"outside Rs infinite", value(VT_SurfaceResistance, PT_Condensation, false, inf), false},
        {"outside Rs NaN", value(VT_SurfaceResistance, PT_Condensation, false, nan), false},
        {"evaporation Rs infinite", value(VT_SurfaceResistance, PT_Evaporation, false, inf), false},
        {"condensation period 0 d", [](AC& ac) { ac.setCondensationTime(0); }, false},
        {"evaporation period 0 d", [](AC& ac) { ac.setEvaporationTime(0); }, false},
        {"condensation period -60 d", [](AC& ac) { ac.setCondensationTime(-60); }, false},
        {"evaporation period infinite", [](AC& ac) { ac.setEvaporationTime(inf); }, false},
        {"condensation period NaN", [](AC& ac) { ac.setCondensationTime(nan); }, false},
        {"short periods", [](AC& ac) { ac.setCondensationTime(0.5); ac.setEvaporationTime(1e-3); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes one thing on the valid 2024 climate, so a failed check comes from that
        // change alone.
        AC ac(AC::ST_DIN4108_2024);
        c.change(ac);
        EXPECT_EQ(ac.check(), c.valid);
    }
}

TEST(AssessmentConditions, IsEqualWithTolerance)
{
    typedef std::function<void(AC&)> Change;
    struct Case { const char* what; Change change; bool equal; };
    // isEqual ignores the evaporation surface resistances and the stored type. Temperatures count
    // as equal within a tolerance between 1e-4 and 2e-4. The periods and the other condensation
    // and evaporation temperatures, humidities and condensation resistances are compared.
    const Case cases[] = {
        {"unchanged", [](AC&) {}, true},
        {"outside condensation Rs", [](AC& ac) { ac.setSingleValue(VT_SurfaceResistance, PT_Condensation, false, 0.08); }, false},
        {"inside condensation Rs", [](AC& ac) { ac.setSingleValue(VT_SurfaceResistance, PT_Condensation, true, 0.13); }, false},
        {"evaporation Rs only", [](AC& ac) { ac.setSingleValue(VT_SurfaceResistance, PT_Evaporation, true, 0.13);
                                             ac.setSingleValue(VT_SurfaceResistance, PT_Evaporation, false, 0.13); }, true},
        {"stored type only", [](AC& ac) { ac.setType(AC::ST_Custom); }, true},
        {"temperature by 1e-4", [](AC& ac) { ac.setSingleValue(VT_Temperature, PT_Condensation, true, 20 + 1e-4); }, true},
        {"temperature by 2e-4", [](AC& ac) { ac.setSingleValue(VT_Temperature, PT_Condensation, true, 20 + 2e-4); }, false},
        {"outside evaporation humidity", [](AC& ac) { ac.setSingleValue(VT_RelativeHumidity, PT_Evaporation, false, 70); }, false},
        {"inside evaporation temperature", [](AC& ac) { ac.setSingleValue(VT_Temperature, PT_Evaporation, true, 15); }, false},
        {"outside condensation temperature", [](AC& ac) { ac.setSingleValue(VT_Temperature, PT_Condensation, false, -6); }, false},
        {"condensation period", [](AC& ac) { ac.setCondensationTime(60); }, false},
        {"evaporation period", [](AC& ac) { ac.setEvaporationTime(91); }, false},
    };
    const AC reference(AC::ST_DIN4108_2024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AC ac(AC::ST_DIN4108_2024);
        c.change(ac);
        EXPECT_EQ(ac.isEqual(reference), c.equal);
        // Comparing both ways checks that isEqual gives the same answer in each direction.
        EXPECT_EQ(reference.isEqual(ac), c.equal);
    }
}

TEST(AssessmentConditions, StandardNamesAndAllowedPresets)
{
    EXPECT_EQ(AC::typeString(AC::ST_Custom), "Custom conditions");
    EXPECT_EQ(AC::typeString(AC::ST_DIN4108_2001), "German Standard DIN 4108-3 from 2001");
    EXPECT_EQ(AC::typeString(AC::ST_DIN4108_2024), "German Standard DIN 4108-3 from 2014, 2018 and 2024");
    // A type outside the enumeration gives "Unknown condition".
    EXPECT_EQ(AC::typeString(AC::StandardType(3)), "Unknown condition");

    typedef std::set<BoundaryClimateType> Set;
    // Turns integer codes into a set of climate types that can be compared with what
    // possibleClimateTypes returns.
    auto set = [](std::initializer_list<int> types) {
        Set s;
        for (int t : types)
            s.insert(BoundaryClimateType(t));
        return s;
    };
    // The second argument true asks for the outdoor presets (codes 11 and up) and false for the
    // indoor ones (10 and below). Code 0, the custom entry, appears in the custom sets.
    EXPECT_EQ(AC::possibleClimateTypes(AC::ST_DIN4108_2001, false), set({1, 2}));
    EXPECT_EQ(AC::possibleClimateTypes(AC::ST_DIN4108_2001, true), set({11, 12, 14}));
    EXPECT_EQ(AC::possibleClimateTypes(AC::ST_DIN4108_2024, false), set({10}));
    EXPECT_EQ(AC::possibleClimateTypes(AC::ST_DIN4108_2024, true), set({13}));
    EXPECT_EQ(AC::possibleClimateTypes(AC::ST_Custom, false), set({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(AC::possibleClimateTypes(AC::ST_Custom, true), set({0, 11, 12, 13, 14, 16}));
    // A standard type the code does not know gets the custom sets.
    EXPECT_EQ(AC::possibleClimateTypes(AC::StandardType(5), true), set({0, 11, 12, 13, 14, 16}));
}

TEST(AssessmentConditions, CustomConstructionIsValid)
{
    const AC ac(AC::ST_Custom);
    EXPECT_EQ(ac.type(), AC::ST_Custom);
    // A custom climate starts from the custom entries: inside 20 C, 50 % and Rs 0.125, outside -10
    // C, 70 % and Rs 0.04.
    expectValues(ac.condensationInsideCond(), 20, 50, 0.125);
    expectValues(ac.condensationOutsideCond(), -10, 70, 0.04);
    EXPECT_GT(ac.condensationTime(true), 0.0);
    EXPECT_GT(ac.evaporationTime(true), 0.0);
    // On failure the fault texts are printed to show which limit was broken.
    EXPECT_TRUE(ac.check()) << faultTexts(ac.faults()).join('\n').toStdString();
}
