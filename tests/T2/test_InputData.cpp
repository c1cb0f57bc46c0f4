/*
 * Tests for InputData's validation, comparison and period setters, each building an InputData by
 * assigning m_layers directly and editing m_assessmentConditions in place. check() returns a
 * status that it also stores in m_status: 1 for a layer width, 2 for a layer material, 3 for the
 * climate. checkThermal() and checkMoistureStorage() are checked one by one, without check(). The
 * period setters are expected to change the detected standard type.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "T2_InputData.h"

namespace {

Material brick()
{
    // The valid baseline material: every case built only from brick() layers of a positive width
    // up to 10 m expects status 0.
    return Material("Brick", MaterialCategory::BuildingBrick, "", "", "", "",
                    1800, 0.8, 10, 0.01, 0.25, 0.001, 1);
}

Material invalidMaterial()
{
    // A copy of brick differing only in lambda. The tests expect lambda 0 to give status 2 and a
    // failed checkThermal().
    Material m = brick();
    m.setLambda(0);
    return m;
}

Material airMaterial()
{
    // Unlike invalidMaterial, its lambda of 0 is expected to pass checkThermal(). Appending it is
    // what turns hasAir() from false to true.
    Material m("Air layer", MaterialCategory::Miscellaneous, "", "", "", "", 1.2, 0, 1, 0.001, 0.002, 0, 2);
    m.setFlags(true, false, false, false);
    return m;
}

MaterialLayer layer(const Material& m, double width)
{
    return MaterialLayer(m, width);
}

} // namespace

TEST(InputData, EmptyConstructionWithDefaultClimate)
{
    InputData in;
    // A default InputData has no layers, yet check() returns 0, so an empty construction alone is
    // not a fault.
    EXPECT_EQ(in.m_assessmentConditions.type(), AssessmentConditions::ST_DIN4108_2024);
    EXPECT_EQ(in.m_status, 0);
    EXPECT_EQ(in.check(), 0);
    EXPECT_TRUE(in.checkThermal());
    // The pair is (code, layer index), with index -1 when no layer is faulty. In the test further
    // down, (3, 1) points at the second layer.
    EXPECT_EQ(in.checkMoistureStorage(), std::make_pair(0, -1));
    EXPECT_FALSE(in.hasAir());
}

// A layer fault wins over a climate fault; the first faulty layer decides,
// and within one layer the width is tested before the material.
TEST(InputData, CheckStatusPrecedence)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    typedef std::function<void(AssessmentConditions&)> ClimateChange;
    const ClimateChange validClimate = [](AssessmentConditions&) {};
    const ClimateChange zeroRs = [](AssessmentConditions& ac) {
        ac.setSingleValue(VT_SurfaceResistance, PT_Condensation, false, 0); };
    const ClimateChange infiniteRs = [=](AssessmentConditions& ac) {
        ac.setSingleValue(VT_SurfaceResistance, PT_Condensation, true, inf); };
    const ClimateChange noEvaporation = [](AssessmentConditions& ac) { ac.setEvaporationTime(0); };
    const ClimateChange negativeWinter = [](AssessmentConditions& ac) { ac.setCondensationTime(-90); };
    struct Case {
        const char* what;
        std::vector<MaterialLayer> layers;
        ClimateChange climate;
        int status;
    };
    // The width limit is inclusive: 10 m passes, 10.0001 m fails. NaN, infinity and 1e300 are all
    // refused as widths. An empty layer list with Rs 0 still gives 3, the climate code.
    const Case cases[] = {
        {"valid", {layer(brick(), 0.24), layer(brick(), 0.1)}, validClimate, 0},
        {"no layers, Rs 0", {}, zeroRs, 3},
        {"climate only", {layer(brick(), 0.24)}, zeroRs, 3},
        {"infinite surface resistance", {layer(brick(), 0.24)}, infiniteRs, 3},
        {"evaporation period 0", {layer(brick(), 0.24)}, noEvaporation, 3},
        {"condensation period negative", {layer(brick(), 0.24)}, negativeWinter, 3},
        {"second width 0 beats climate", {layer(brick(), 0.24), layer(brick(), 0)}, zeroRs, 1},
        {"negative width", {layer(brick(), -0.01)}, validClimate, 1},
        {"NaN width", {layer(brick(), nan)}, validClimate, 1},
        {"infinite width", {layer(brick(), inf)}, validClimate, 1},
        {"width 1e300 m", {layer(brick(), 1e300)}, validClimate, 1},
        {"width at the limit of 10 m", {layer(brick(), 10)}, validClimate, 0},
        {"width just over 10 m", {layer(brick(), 10.0001)}, validClimate, 1},
        {"material beats climate", {layer(brick(), 0.24), layer(invalidMaterial(), 0.1)}, infiniteRs, 2},
        {"width before material", {layer(invalidMaterial(), 0)}, validClimate, 1},
        {"first faulty layer decides", {layer(invalidMaterial(), 0.1), layer(brick(), 0)}, validClimate, 2},
        {"first faulty layer decides width", {layer(brick(), 0), layer(invalidMaterial(), 0.1)}, validClimate, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputData in;
        in.m_layers = c.layers;
        c.climate(in.m_assessmentConditions);
        // A stale value set beforehand proves that check() overwrites m_status rather than keeping
        // an earlier result.
        in.m_status = 7;
        EXPECT_EQ(in.check(), c.status);
        EXPECT_EQ(in.m_status, c.status);
    }
}

TEST(InputData, CheckRecomputesAfterRepair)
{
    InputData in;
    in.m_layers = {layer(brick(), 0)};
    EXPECT_EQ(in.check(), 1);
    // 240 mm becomes 0.24 m. Calling check() again then gives 0, so it recomputes from the current
    // layers each time.
    in.m_layers[0].setWidth(240, LengthUnit::Millimetre);
    EXPECT_EQ(in.check(), 0);
}

TEST(InputData, ThermalCheck)
{
    struct Case { const char* what; std::vector<MaterialLayer> layers; bool ok; };
    // A width of 0 fails even for air, whose zero conductivity is otherwise accepted.
    const Case cases[] = {
        {"brick", {layer(brick(), 0.24)}, true},
        {"air without conductivity", {layer(brick(), 0.24), layer(airMaterial(), 0.04)}, true},
        {"width 0", {layer(brick(), 0.24), layer(brick(), 0)}, false},
        {"air of width 0", {layer(airMaterial(), 0)}, false},
        {"no conductivity", {layer(invalidMaterial(), 0.1)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputData in;
        in.m_layers = c.layers;
        EXPECT_EQ(in.checkThermal(), c.ok);
    }
}

TEST(InputData, MoistureStorageCheckAndAir)
{
    Material noW80 = brick();
    noW80.w_80 = 0;
    Material w80AboveSat = brick();
    w80AboveSat.w_80 = 0.3;
    Material w95AboveSat = brick();
    w95AboveSat.w_80 = 0.24;        // 0.24 * 0.95 / 0.8 = 0.285 >= 0.25

    InputData in;
    in.m_layers = {layer(brick(), 0.1), layer(w80AboveSat, 0.1), layer(noW80, 0.1)};
    // Only the second layer is reported. The later noW80 layer does not change the result.
    EXPECT_EQ(in.checkMoistureStorage(), std::make_pair(3, 1));
    in.m_layers = {layer(w95AboveSat, 0.1)};
    EXPECT_EQ(in.checkMoistureStorage(), std::make_pair(4, 0));
    in.m_layers = {layer(brick(), 0.1), layer(brick(), 0.2)};
    EXPECT_EQ(in.checkMoistureStorage(), std::make_pair(0, -1));

    EXPECT_FALSE(in.hasAir());
    in.m_layers.push_back(layer(airMaterial(), 0.02));
    EXPECT_TRUE(in.hasAir());
}

TEST(InputData, IsEqual)
{
    InputData reference;
    reference.m_layers = {layer(brick(), 0.24), layer(airMaterial(), 0.04)};
    typedef std::function<void(InputData&)> Change;
    struct Case { const char* what; Change change; bool equal; };
    // isEqual() is expected to cover the layers, their order, m_status and both period lengths. It
    // is also expected to ignore the surface resistance of the evaporation period, unlike that of
    // the condensation period.
    const Case cases[] = {
        {"copy", [](InputData&) {}, true},
        {"outside condensation Rs", [](InputData& in) {
            in.m_assessmentConditions.setSingleValue(VT_SurfaceResistance, PT_Condensation, false, 0.08); }, false},
        {"evaporation Rs", [](InputData& in) {
            in.m_assessmentConditions.setSingleValue(VT_SurfaceResistance, PT_Evaporation, false, 0.08); }, true},
        {"layer count", [](InputData& in) { in.m_layers.pop_back(); }, false},
        {"layer width", [](InputData& in) { in.m_layers[0].m_width = 0.25; }, false},
        {"material", [](InputData& in) { in.m_layers[0].material.setLambda(0.7); }, false},
        {"layer order", [](InputData& in) { std::swap(in.m_layers[0], in.m_layers[1]); }, false},
        {"status", [](InputData& in) { in.m_status = 3; }, false},
        {"winter time", [](InputData& in) { in.setWinterTime(60); }, false},
        {"summer time", [](InputData& in) { in.setSummerTime(60); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputData in = reference;
        c.change(in);
        EXPECT_EQ(in.isEqual(reference), c.equal);
        // Comparing in both directions guards against an isEqual() that only looks at fields
        // present on one side.
        EXPECT_EQ(reference.isEqual(in), c.equal);
    }
}

TEST(InputData, PeriodLengthsRedetectStandard)
{
    InputData in;
    in.setSummerTime(120);
    EXPECT_EQ(in.m_assessmentConditions.evaporationTime(true), 120.0);
    EXPECT_EQ(in.m_assessmentConditions.type(), AssessmentConditions::ST_Custom);
    // Going back to 90 and 60 days lets the type be detected again as DIN 4108 2024, so a custom
    // type is not permanent once the values match a standard.
    in.setSummerTime(90);
    in.setWinterTime(60);
    EXPECT_EQ(in.m_assessmentConditions.condensationTime(true), 60.0);
    EXPECT_EQ(in.m_assessmentConditions.type(), AssessmentConditions::ST_DIN4108_2024);
}
