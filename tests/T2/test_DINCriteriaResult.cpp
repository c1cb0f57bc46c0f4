#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "CalculationFixtures.h"
#include "T2_CondensateAssessment.h"
#include "T2_DINCriteriaResult.h"
#include "T2_InputData.h"
#include "T2_Results.h"
#include "T2_Settings.h"

namespace {

typedef std::vector<std::size_t> Indices;

// Aw in kg/(m2 s^0.5); widths in metres.
Material criteriaMaterial(double rho, double Aw, bool wood = false, bool woodBased = false)
{
    Material m("Layer", MaterialCategory(MaterialCategory::Timber), "", "", "", "",
               rho, 0.13, 50, 0.05, 0.5, Aw, 0);
    m.setFlags(false, wood, woodBased, false);
    return m;
}

InputData construction(const std::vector<MaterialLayer>& layers)
{
    InputData input;
    input.m_layers = layers;
    return input;
}

// Every layer takes mass kg/m2: true when each wood (woodBased false) or
// wood-based layer the criteria list stays below its own limit.
bool woodMet(const InputData& input, const DINCriteriaResult& criteria, double mass, bool woodBased)
{
    CondensateAssessment a;
    a.m_basis = CondensateAssessment::GlaserMethod;
    a.m_condensateMass = mass;
    a.m_layerMasses.assign(input.m_layers.size(), mass);
    return a.woodLimitMet(input, criteria, woodBased);
}

bool noWoodListed(const DINCriteriaResult& c)
{
    return c.woodMaterials().empty() && c.woodbasedMaterials().empty();
}

// Every test starts from the default report settings and leaves them so.
class DINCriteriaResultTest : public testing::Test {
protected:
    void SetUp() override { settings() = ReportSettings(); }
    void TearDown() override { settings() = m_saved; }
    static ReportSettings& settings() { return Settings::instance().m_reportSettings; }
    void setEdition(ReportSettings::DIN4108_3_Type type, double userLimitPerSecond)
    {
        settings().m_DIN4108_3_Type = type;
        settings().m_nonCapillarAw = userLimitPerSecond;
    }

private:
    ReportSettings m_saved = Settings::instance().m_reportSettings;
};

const double MAX_DOUBLE = 1.7976931348623157e308;

} // namespace

TEST_F(DINCriteriaResultTest, NoZones)
{
    const InputData input = construction({{criteriaMaterial(500, 0, true, true), 0.02}});
    const DINCriteriaResult c(input, {});
    EXPECT_TRUE(c.non_capillarMaterials().empty());
    EXPECT_TRUE(c.woodMaterials().empty());
    EXPECT_TRUE(c.woodbasedMaterials().empty());
    EXPECT_EQ(c.rows(), 3);
    for (double mass : {0.0, 0.5, 1e6, MAX_DOUBLE}) {
        EXPECT_TRUE(woodMet(input, c, mass, false)) << mass;
        EXPECT_TRUE(woodMet(input, c, mass, true)) << mass;
    }
    EXPECT_FALSE(c.kPlaneWithNonCapillar({}));
    EXPECT_FALSE(c.kPlaneWithNonCapillar({{0, 0}}));

    const DINCriteriaResult empty;
    EXPECT_EQ(empty.rows(), 3);
    EXPECT_TRUE(woodMet(input, empty, 1.0, false));
    EXPECT_TRUE(woodMet(input, empty, 1.0, true));
}

// DIN 4108-3 forbids a rise of the moisture content by mass of more than 5 % in wood and more than
// 3 % in wood-based materials: a layer may take 5 % (3 %) of its mass per area, and exactly that
// much is allowed. The figures are judged as shown, to the gram. Each kind present in a zone adds
// its row to the report's three (minimum thermal resistance, condensate limit, drying time).
TEST_F(DINCriteriaResultTest, WoodLimits)
{
    const Material spruce = criteriaMaterial(450, 0.01, true, false);
    const Material osb = criteriaMaterial(600, 0.01, false, true);
    const struct {
        const char* what;
        std::vector<MaterialLayer> layers;
        DINCriteriaResult::ZoneList zones;
        int rows;               // criteria rows of the report
        double woodLimit;       // kg/m2, by hand; < 0: no wood layer in a zone
        double woodBasedLimit;
    } cases[] = {
        // 0.024 m x 450 kg/m3 = 10.8 kg/m2: 5 % = 0.54
        {"spruce board 24 mm", {{spruce, 0.024}}, {{0, 0}}, 4, 0.54, -1},
        // 0.015 m x 600 kg/m3 = 9 kg/m2: 3 % = 0.27
        {"OSB 15 mm", {{osb, 0.015}}, {{0, 0}}, 4, -1, 0.27},
        // 0.010 m x 450 kg/m3 = 4.5 kg/m2: 5 % = 0.225, the thinner board decides
        {"thinner spruce board decides", {{spruce, 0.024}, {spruce, 0.01}}, {{0, 1}}, 4, 0.225, -1},
        {"wood outside the zone ignored", {{spruce, 0.01}, {spruce, 0.024}}, {{1, 1}}, 4, 0.54, -1},
        // both kinds: both rows printed
        {"spruce and OSB", {{spruce, 0.024}, {osb, 0.015}}, {{0, 1}}, 5, 0.54, 0.27},
        {"spruce and OSB in two zones", {{spruce, 0.024}, {osb, 0.015}, {osb, 0.03}}, {{0, 0}, {1, 2}}, 5, 0.54, 0.27},
        {"no wood in the zone", {{criteriaMaterial(1800, 0.1), 0.24}, {spruce, 0.024}}, {{0, 0}}, 3, -1, -1},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const InputData input = construction(t.layers);
        const DINCriteriaResult c(input, t.zones);
        EXPECT_EQ(c.rows(), t.rows);
        const struct { double limit; bool woodBased; } checks[] = {
            {t.woodLimit, false},
            {t.woodBasedLimit, true},
        };
        for (const auto& k : checks) {
            if (k.limit < 0) {
                EXPECT_TRUE(woodMet(input, c, 1e9, k.woodBased));
                continue;
            }
            const struct { double mass; bool met; } masses[] = {
                {k.limit - 0.001, true},
                {k.limit, true},            // exactly at the limit: not more than 5 % (3 %)
                {k.limit + 0.0004, true},   // shown as the limit
                {k.limit + 0.0006, false},  // shown 1 g above it
                {k.limit + 0.001, false},
            };
            for (const auto& m : masses)
                EXPECT_EQ(woodMet(input, c, m.mass, k.woodBased), m.met) << k.limit << " / " << m.mass;
        }
    }
}

// A wood layer whose condensate is not known is never judged as dry: a missing or non-finite
// layer mass fails its limit.
TEST_F(DINCriteriaResultTest, WoodLayerWithoutAFigureFails)
{
    const InputData input = construction({{criteriaMaterial(1800, 0.1), 0.24}, {criteriaMaterial(450, 0.01, true), 0.024}});
    const DINCriteriaResult c(input, {{0, 1}});
    const struct { const char* what; std::vector<double> masses; bool met; } cases[] = {
        {"both layers known", {0.2, 0.1}, true},
        {"no figure for the wood layer", {0.2}, false},
        {"no figures at all", {}, false},
        {"not a number", {0, std::numeric_limits<double>::quiet_NaN()}, false},
        {"infinite", {0, std::numeric_limits<double>::infinity()}, false},
    };
    for (const auto& t : cases) {
        CondensateAssessment a;
        a.m_basis = CondensateAssessment::GlaserMethod;
        a.m_condensateMass = 0.3;
        a.m_layerMasses = t.masses;
        EXPECT_EQ(a.woodLimitMet(input, c, false), t.met) << t.what;
    }
}

// Aw values (per hour^0.5) against the limit of each edition; equal counts.
TEST_F(DINCriteriaResultTest, NonCapillaryLimitByEdition)
{
    std::vector<MaterialLayer> layers;
    for (double awPerHour : {0.1, 0.2, 0.3, 0.5, 0.6}) {
        Material m = criteriaMaterial(500, 0);
        m.setAw(awPerHour, false);
        layers.emplace_back(m, 0.02);
    }
    const InputData input = construction(layers);
    const struct {
        ReportSettings::DIN4108_3_Type type;
        double userLimit;   // kg/(m2 s^0.5)
        Indices expected;
    } cases[] = {
        {ReportSettings::DIN4108_3_2001, 0, {0, 1}},            // 0.2 / 60
        {ReportSettings::DIN4108_3_2001, 0.6 / 60, {0, 1}},     // user value unused
        {ReportSettings::DIN4108_3_2014, 0, {0, 1, 2, 3}},      // 0.5 / 60
        {ReportSettings::DIN4108_3_2018, 0, {0}},               // 0.1 / 60
        {ReportSettings::DIN4108_3_UserDefined, 0.3 / 60, {0, 1, 2}},
        {ReportSettings::DIN4108_3_UserDefined, 0.6 / 60, {0, 1, 2, 3, 4}},
        {ReportSettings::DIN4108_3_UserDefined, 0, {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "type " << t.type << " user " << t.userLimit);
        setEdition(t.type, t.userLimit);
        const DINCriteriaResult c(input, {{0, 4}});
        EXPECT_EQ(c.non_capillarMaterials(), t.expected);
        EXPECT_TRUE(noWoodListed(c));
    }

    // a layer without water uptake is non-capillary even for a zero limit
    setEdition(ReportSettings::DIN4108_3_UserDefined, 0);
    const DINCriteriaResult foil(construction({{criteriaMaterial(500, 0), 0.001}}), {{0, 0}});
    EXPECT_EQ(foil.non_capillarMaterials(), Indices({0}));
}

TEST_F(DINCriteriaResultTest, SharedLayerListedPerZone)
{
    const Material m = criteriaMaterial(500, 0, true, true);
    const InputData input = construction({{m, 0.02}, {m, 0.02}, {m, 0.02}, {m, 0.02}});
    const DINCriteriaResult c(input, {{0, 1}, {1, 2}});
    EXPECT_EQ(c.non_capillarMaterials(), Indices({0, 1, 1, 2}));
    EXPECT_EQ(c.woodMaterials(), Indices({0, 1, 1, 2}));
    EXPECT_EQ(c.woodbasedMaterials(), Indices({0, 1, 1, 2}));
}

// The zones come from the calculation record; the same layers are read
// whether the zones are passed directly or through a filled Results.
TEST_F(DINCriteriaResultTest, ZonesFromResults)
{
    const InputData input = construction({{criteriaMaterial(900, 0.05), 0.0125},
                                           {criteriaMaterial(30, 0), 0.16},
                                           {criteriaMaterial(600, 0.001, false, true), 0.015},
                                           {criteriaMaterial(200, 0.05), 0.06}});
    Results r;
    r.setSize(input.m_layers.size());
    r.m_resultCode = Results::RC_OneCondensationZone;
    r.m_condensationZones = {{1, 2}};
    r.m_condensateMass = 0.2;
    const DINCriteriaResult c(input, r.m_condensationZones);
    EXPECT_EQ(c.non_capillarMaterials(), Indices({1, 2}));
    EXPECT_EQ(c.woodbasedMaterials(), Indices({2}));
    EXPECT_TRUE(c.woodMaterials().empty());
    EXPECT_TRUE(c.kPlaneWithNonCapillar(r.m_condensationZones));
    // 0.015 m * 600 kg/m3 * 3 % = 0.27 kg/m2
    EXPECT_TRUE(woodMet(input, c, r.m_condensateMass, true));
    EXPECT_TRUE(woodMet(input, c, 0.27, true));
    EXPECT_FALSE(woodMet(input, c, 0.271, true));
}

// Zones of an outdated calculation may point past the construction.
TEST_F(DINCriteriaResultTest, ZoneIndicesBeyondConstruction)
{
    const Material m = criteriaMaterial(500, 0, true);
    const InputData input = construction({{m, 0.02}, {m, 0.02}, {m, 0.02}});
    const std::size_t huge = std::numeric_limits<std::size_t>::max();
    const struct {
        const char* what;
        DINCriteriaResult::ZoneList zones;
        Indices expected;
    } cases[] = {
        {"last beyond", {{1, 5}}, {1, 2}},
        {"whole zone beyond", {{3, 3}, {7, 9}}, {}},
        {"largest index", {{2, huge}}, {2}},
        {"reversed zone", {{2, 1}}, {}},
        {"valid and invalid", {{0, 0}, {4, 6}}, {0}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        const DINCriteriaResult c(input, t.zones);
        EXPECT_EQ(c.non_capillarMaterials(), t.expected);
        EXPECT_EQ(c.woodMaterials(), t.expected);
    }
    const InputData noLayers = construction({});
    const DINCriteriaResult none(noLayers, {{0, 2}});
    EXPECT_TRUE(none.non_capillarMaterials().empty());
    EXPECT_TRUE(woodMet(noLayers, none, 1.0, false));
}

TEST_F(DINCriteriaResultTest, NonCapillaryLayerInZones)
{
    // only layer 1 is non-capillary
    const InputData input = construction({{criteriaMaterial(500, 0.1), 0.02},
                                           {criteriaMaterial(500, 0), 0.02},
                                           {criteriaMaterial(500, 0.1), 0.02}});
    const DINCriteriaResult c(input, {{0, 2}});
    ASSERT_EQ(c.non_capillarMaterials(), Indices({1}));
    const struct { DINCriteriaResult::ZoneList zones; bool expected; } cases[] = {
        {{}, false},
        {{{0, 0}}, false},
        {{{2, 2}, {0, 0}}, false},
        {{{1, 1}}, true},
        {{{0, 2}}, true},
        {{{0, 0}, {1, 2}}, true},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(c.kPlaneWithNonCapillar(t.zones), t.expected) << t.zones.size();
    }
    EXPECT_FALSE(DINCriteriaResult().kPlaneWithNonCapillar({{0, 2}}));
}

// A second evaluation replaces the first; clear() empties the lists.
TEST_F(DINCriteriaResultTest, UpdateReplacesEvaluation)
{
    const Material m = criteriaMaterial(500, 0, true, true);
    const InputData input = construction({{m, 0.02}, {criteriaMaterial(500, 0.1), 0.04}});
    DINCriteriaResult c(input, {{0, 1}});
    EXPECT_FALSE(woodMet(input, c, 0.501, false));

    c.update(input, {{1, 1}});
    EXPECT_TRUE(c.non_capillarMaterials().empty());
    EXPECT_TRUE(noWoodListed(c));
    EXPECT_TRUE(woodMet(input, c, 0.5, false));
    EXPECT_TRUE(woodMet(input, c, 0.5, true));

    c.update(input, {{0, 0}});
    ASSERT_FALSE(noWoodListed(c));
    c.clear();
    EXPECT_TRUE(c.non_capillarMaterials().empty());
    EXPECT_TRUE(c.woodMaterials().empty());
    EXPECT_TRUE(c.woodbasedMaterials().empty());
    EXPECT_EQ(c.rows(), 3);
}

TEST_F(DINCriteriaResultTest, UserDefinedLimitRemark)
{
    const QString expected = QString::fromUtf8(
        "The current calculation does not use the same water uptake limit for non-capillary materials "
        "as the standard DIN 4108-3 from 2014, 2018 or 2024.<br/>"
        "Used value: 0.3 kg/m\u00B2h\u00BD.<br/>"
        "This limit is applied with the extended moisture-storage model, which is not a transient simulation after DIN EN 15026, the standard's alternative to the Glaser method.");
    const struct {
        ReportSettings::DIN4108_3_Type type;
        double userLimit;   // kg/(m2 s^0.5)
        bool printed;
    } cases[] = {
        {ReportSettings::DIN4108_3_UserDefined, 0, false},
        {ReportSettings::DIN4108_3_UserDefined, 0.5e-10 / 60, false},  // within the tolerance
        {ReportSettings::DIN4108_3_UserDefined, 0.3 / 60, true},
        {ReportSettings::DIN4108_3_2001, 0.3 / 60, false},
        {ReportSettings::DIN4108_3_2014, 0.3 / 60, false},
        {ReportSettings::DIN4108_3_2018, 0.3 / 60, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "type " << t.type << " user " << t.userLimit);
        setEdition(t.type, t.userLimit);
        const QString text = DINCriteriaResult().DIN4108AccordanceText();
        if (t.printed)
            EXPECT_EQ(text, expected);
        else
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
    setEdition(ReportSettings::DIN4108_3_UserDefined, 1e-9 / 60);
    EXPECT_TRUE(DINCriteriaResult().DIN4108AccordanceText().contains("Used value: 1e-09 "));
}

// With the zones the calculation finds: the timber-frame wall without a vapour
// retarder condenses at the mineral wool / OSB interface (interface 2, checked
// by hand for the Glaser method), so its zone starts with the mineral wool and
// holds the OSB, whether or not it reaches into the wood fibre board.
TEST_F(DINCriteriaResultTest, ZonesOfCalculatedWall)
{
    InputData input = timberFrameWall(false);
    for (std::size_t i : {2, 3})  // OSB, wood fibre board
        input.m_layers[i].material.setFlags(false, false, true, false);
    Calculation calc;
    calc.calculate(input, HeatFlowHorizontal);
    const Results& r = calc.m_results;
    ASSERT_GT(r.m_resultCode, Results::RC_FillingTimeExceedsPeriod);
    ASSERT_EQ(r.m_condensationZones.size(), 1u);
    const Results::Zone zone = r.m_condensationZones.front();
    ASSERT_EQ(zone.first, 1u);
    ASSERT_GE(zone.second, 2u);
    ASSERT_LT(zone.second, input.m_layers.size());

    const DINCriteriaResult c(input, r.m_condensationZones);
    // mineral wool Aw 0 and OSB Aw 0.001 <= 0.1 / 60; wood fibre 0.003 is above
    EXPECT_EQ(c.non_capillarMaterials(), Indices({1, 2}));
    ASSERT_FALSE(c.woodbasedMaterials().empty());
    EXPECT_EQ(c.woodbasedMaterials().front(), 2u);
    EXPECT_TRUE(c.kPlaneWithNonCapillar(r.m_condensationZones));
    // OSB 0.015 m * 500 kg/m3 * 3 % = 0.225 kg/m2 (wood fibre: 0.9)
    EXPECT_TRUE(woodMet(input, c, 0.225, true));
    EXPECT_FALSE(woodMet(input, c, 0.226, true));
}
