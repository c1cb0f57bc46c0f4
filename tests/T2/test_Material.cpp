/*
 * Tests MaterialCategory and Material. It checks category clamping, names and index lookup,
 * constructors, flag and Aw setters, and lambda and mu as they depend on thickness for air layers.
 * It also checks validity and moisture-storage checks, the liquid transport coefficient, equality
 * and the locale-dependent value formatter. airMaterial and sampleMaterial come from the fixtures
 * header, and each case starts from a fresh copy so a change made by one case cannot leak into the
 * next. Formatter expectations are written out for a point locale and a comma locale, each set
 * through a DefaultLocale object.
 */
#include <gtest/gtest.h>

#include "T2_Material.h"
#include "T2MaterialFixtures.h"

#include <functional>

TEST(MaterialCategory, ConstructorClampsOutOfRange)
{
    // Values 0 to 13 are kept; anything above 13 or below 0 becomes 13, the value the default
    // constructor gives (None).
    const struct { int value; int expected; } cases[] = {
        {0, 0}, {7, 7}, {12, 12}, {13, 13}, {14, 13}, {200, 13}, {-1, 13}, {-5, 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaterialCategory(MaterialCategory::category_t(c.value)).category, c.expected) << c.value;
    EXPECT_EQ(MaterialCategory().category, MaterialCategory::None);
}

TEST(MaterialCategory, NamesAndIndexLookup)
{
    EXPECT_EQ(MaterialCategory::name(MaterialCategory::Timber), "Timber");
    EXPECT_EQ(MaterialCategory::name(MaterialCategory::Coating), "Coating");
    // 13 (None) has no name of its own and reads as "Unknown", like any out-of-range value.
    for (int c : {13, 40, -1})
        EXPECT_EQ(MaterialCategory::name(MaterialCategory::category_t(c)), "Unknown") << c;

    EXPECT_EQ(MaterialCategory::getIndex("Timber"), 7);
    EXPECT_EQ(MaterialCategory::getIndex("Miscellaneous"), 12);
    // Lookup is case-sensitive, and "Unknown" is not a category name, so both give -1, as does the
    // empty string.
    EXPECT_EQ(MaterialCategory::getIndex("timber"), -1);
    EXPECT_EQ(MaterialCategory::getIndex("Unknown"), -1);
    EXPECT_EQ(MaterialCategory::getIndex(""), -1);

    // The list holds the 13 real categories in index order, so its last entry matches
    // getIndex("Miscellaneous") = 12.
    const QStringList names = MaterialCategory::getCategories();
    ASSERT_EQ(names.size(), 13);
    EXPECT_EQ(names.first(), "Coating");
    EXPECT_EQ(names[4], "Concrete containing building materials");
    EXPECT_EQ(names.last(), "Miscellaneous");
}

TEST(Material, DefaultAndFullConstructor)
{
    const Material d;
    EXPECT_TRUE(d.name.isEmpty());
    EXPECT_EQ(d.cat.category, MaterialCategory::None);
    EXPECT_FALSE(d.color.isValid());
    EXPECT_EQ(d.m_lambda, 0);
    EXPECT_EQ(d.materialId, 0u);
    EXPECT_TRUE(d.flags.empty());

    // Repeated twenty times; every construction must yield a valid, fully opaque colour.
    for (int i = 0; i < 20; ++i) {
        // The single mu argument 10 sets m_mu, mu_min and mu_max alike; Aw 0.2 is stored as given,
        // with no unit conversion.
        const Material m("Brick", MaterialCategory(MaterialCategory::BuildingBrick), "n", "p", "prod", "src",
                         1800, 0.8, 10, 0.01, 0.3, 0.2, 42);
        EXPECT_TRUE(m.color.isValid());
        EXPECT_EQ(m.color.alpha(), 255);
        EXPECT_EQ(m.mu_min, 10);
        EXPECT_EQ(m.mu_max, 10);
        EXPECT_EQ(m.m_mu, 10);
        EXPECT_EQ(m.m_lambda, 0.8);
        EXPECT_EQ(m.m_Aw, 0.2);
        EXPECT_EQ(m.sd_value, 0);
        EXPECT_EQ(m.materialId, 42u);
        EXPECT_EQ(m.cat.category, MaterialCategory::BuildingBrick);
        EXPECT_TRUE(m.flags.empty());
        EXPECT_FALSE(m.measuringDate.isValid());
    }
}

TEST(Material, SetFlagsTakesAirFirstAndReplaces)
{
    Material m;
    // Arguments are air, wood, wood-based, foil; each call replaces the whole flag set rather than
    // adding to it.
    m.setFlags(true, false, false, false);
    EXPECT_TRUE(m.isAir());
    EXPECT_FALSE(m.isWood());
    m.setFlags(false, true, true, true);
    EXPECT_FALSE(m.isAir());
    EXPECT_TRUE(m.isWood());
    EXPECT_TRUE(m.isWoodBased());
    EXPECT_TRUE(m.isFoil());
    EXPECT_EQ(m.flags.size(), 3u);
    m.setFlags(false, false, false, false);
    EXPECT_TRUE(m.flags.empty());
}

TEST(Material, SetAwConvertsFromHours)
{
    Material m;
    // With false the value is divided by 60: 1.2 becomes 0.02. With true it is stored unchanged.
    m.setAw(1.2, false);
    EXPECT_DOUBLE_EQ(m.m_Aw, 0.02);
    m.setAw(1.2, true);
    EXPECT_EQ(m.m_Aw, 1.2);
}

// Expected values from the unventilated air layer table, interpolated by hand.
TEST(Material, AirLayerConductivity)
{
    // The result is the thickness divided by a resistance that depends on thickness and direction;
    // for 20 mm upwards, 0.020 / 0.16 = 0.125. Up to 5 mm every direction gives 0.045.
    const Material air = airMaterial();
    const struct { double d; int dir; double lambda; } cases[] = {
        {0.003, HeatFlowUpwards, 0.045},
        {0.003, HeatFlowDownwards, 0.045},
        {0.003, HeatFlowHorizontal, 0.045},
        {0.005, HeatFlowHorizontal, 0.045},
        {0.006, HeatFlowUpwards, 0.006 / 0.12},
        {0.012, HeatFlowUpwards, 0.012 / 0.154},
        {0.020, HeatFlowUpwards, 0.020 / 0.16},
        {0.020, HeatFlowHorizontal, 0.020 / 0.175},
        {0.020, HeatFlowDownwards, 0.020 / 0.18},
        {0.200, HeatFlowDownwards, 0.200 / 0.225},
        {0.300, HeatFlowDownwards, 0.300 / 0.23},
        {0.500, HeatFlowUpwards, 0.500 / 0.16},
        {0.500, HeatFlowHorizontal, 0.500 / 0.18},
        {0.500, HeatFlowDownwards, 0.500 / 0.23},
        // unknown directions use the downwards column
        {0.020, 3, 0.020 / 0.18},
        {0.020, -1, 0.020 / 0.18},
        {0.500, 1000, 0.500 / 0.23},
        // no thickness: the stored value
        {0.0, HeatFlowUpwards, 0.025},
        {-0.01, HeatFlowUpwards, 0.025},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(air.lambda(c.d, HeatFlowDirection(c.dir)), c.lambda, 1e-12) << c.d << " " << c.dir;
    // Checks the 20 mm upwards row against its worked number directly.
    EXPECT_NEAR(air.lambda(0.020, HeatFlowUpwards), 0.125, 1e-12);
}

TEST(Material, AirLayerResistanceFactor)
{
    // mu stays 1 up to 10 mm and is 0.01 / d beyond: 20 mm gives 0.5, 1 m gives 0.01.
    const Material air = airMaterial();
    const struct { double d; double mu; } cases[] = {
        {0.0, 1.0}, {0.005, 1.0}, {0.01, 1.0}, {0.02, 0.5}, {0.1, 0.1}, {1.0, 0.01},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(air.mu(c.d), c.mu) << c.d;
}

TEST(Material, NonAirMaterialKeepsStoredValues)
{
    // For a material without the air flag, neither thickness nor direction changes lambda or mu.
    const Material m = sampleMaterial();
    for (double d : {0.0, 0.003, 0.02, 1.0}) {
        for (int dir : {0, 1, 2}) {
            EXPECT_EQ(m.lambda(d, HeatFlowDirection(dir)), 0.035);
        }
        EXPECT_EQ(m.mu(d), 1.0);
    }
}

TEST(Material, IsValid)
{
    // Each case changes one field of the sample. The rules found are: a non-empty name; non-zero
    // rho, lambda and mu; w_80 non-zero and unlike w_sat; w_sat at most 1; Aw not negative; a
    // category from 0 to 12.
    const struct { const char* what; std::function<void(Material&)> change; bool valid; } cases[] = {
        {"unchanged", [](Material&) {}, true},
        {"empty name", [](Material& m) { m.name.clear(); }, false},
        {"rho 0", [](Material& m) { m.rho = 0; }, false},
        {"lambda 0", [](Material& m) { m.m_lambda = 0; }, false},
        {"mu 0", [](Material& m) { m.m_mu = 0; }, false},
        {"w_80 0", [](Material& m) { m.w_80 = 0; }, false},
        {"w_80 = w_sat", [](Material& m) { m.w_80 = m.w_sat; }, false},
        {"w_sat 1", [](Material& m) { m.w_sat = 1.0; }, true},
        {"w_sat 1.0001", [](Material& m) { m.w_sat = 1.0001; }, false},
        {"Aw 0", [](Material& m) { m.m_Aw = 0; }, true},
        {"Aw negative", [](Material& m) { m.m_Aw = -0.01; }, false},
        {"category 12", [](Material& m) { m.cat = MaterialCategory(MaterialCategory::Miscellaneous); }, true},
        {"category 13", [](Material& m) { m.cat = MaterialCategory(MaterialCategory::None); }, false},
        {"raw category -1", [](Material& m) { m.cat.category = MaterialCategory::category_t(-1); }, false},
        {"sd, flags, colour ignored", [](Material& m) {
             m.sd_value = -3; m.mu_min = -1; m.color = QColor(); m.setFlags(true, true, true, true); }, true},
    };
    for (const auto& c : cases) {
        Material m = sampleMaterial();
        c.change(m);
        EXPECT_EQ(m.isValid(), c.valid) << c.what;
    }
}

TEST(Material, CheckMoistStorage)
{
    // The codes are checked in order: w_80 ≤ 0 gives 1 even when w_sat is also bad; then w_sat ≤ 0
    // gives 2; then w_sat ≤ w_80 gives 3; then w_sat below the derived w_95 gives 4; 0 when all
    // pass.
    const struct { double w80; double wsat; int code; } cases[] = {
        {0.0, 0.5, 1}, {-0.1, 0.5, 1}, {-0.1, -0.1, 1},
        {0.05, 0.0, 2}, {0.05, -1.0, 2},
        {0.05, 0.05, 3}, {0.06, 0.05, 3},
        {0.05, 0.059, 4},   // w_95 = 0.059375
        {0.05, 0.06, 0}, {0.001, 0.9, 0},
    };
    for (const auto& c : cases) {
        Material m;
        m.w_80 = c.w80;
        m.w_sat = c.wsat;
        EXPECT_EQ(m.checkMoistStorage(), c.code) << c.w80 << " " << c.wsat;
    }
}

TEST(Material, LiquidTransportCoefficient)
{
    Material m;
    m.m_Aw = 0.1;
    m.w_80 = 0.1;
    m.w_sat = 0.3;
    EXPECT_NEAR(m.k(), 0.01 / 0.008 * 5e-8, 1e-20);
    // With w_sat equal to w_80 the coefficient is expected to be exactly 0.
    m.w_sat = m.w_80;
    EXPECT_EQ(m.k(), 0);
}

TEST(Material, EqualityComparesOnlyTheDescribingFields)
{
    // Each case changes one field of a copy. Id, sd value, wood, wood-based and foil flags, dates
    // and db types are ignored by ==, while the air flag, colour, category, texts and every
    // physical value count.
    const struct { const char* what; std::function<void(Material&)> change; bool equal; } cases[] = {
        {"id", [](Material& m) { m.materialId = 99; }, true},
        {"sd value", [](Material& m) { m.sd_value = 5; }, true},
        {"wood flag", [](Material& m) { m.setFlags(false, true, false, false); }, true},
        {"wood-based flag", [](Material& m) { m.setFlags(false, false, true, false); }, true},
        {"foil flag", [](Material& m) { m.setFlags(false, false, false, true); }, true},
        {"dates", [](Material& m) { m.measuringDate = QDate(2020, 1, 2); m.productionDate = QDate(2019, 1, 1); }, true},
        {"db types", [](Material& m) { m.setDBTypes({1, 2}); }, true},
        {"air flag", [](Material& m) { m.setFlags(true, false, false, false); }, false},
        {"colour", [](Material& m) { m.color = QColor(10, 20, 31); }, false},
        {"invalid colour", [](Material& m) { m.color = QColor(); }, false},
        {"category", [](Material& m) { m.cat = MaterialCategory(MaterialCategory::Soil); }, false},
        {"name", [](Material& m) { m.name += "x"; }, false},
        {"notes", [](Material& m) { m.notes += "x"; }, false},
        {"data source", [](Material& m) { m.dataSource += "x"; }, false},
        {"product name", [](Material& m) { m.productName += "x"; }, false},
        {"producer", [](Material& m) { m.producer += "x"; }, false},
        {"rho", [](Material& m) { m.rho += 1; }, false},
        {"lambda", [](Material& m) { m.setLambda(0.036); }, false},
        {"mu", [](Material& m) { m.setMu(2); }, false},
        {"mu_min", [](Material& m) { m.mu_min = 0.8; }, false},
        {"mu_max", [](Material& m) { m.mu_max = 1.3; }, false},
        {"Aw", [](Material& m) { m.m_Aw *= 1.0000001; }, false},
        {"w_80", [](Material& m) { m.w_80 = 0.0011; }, false},
        {"w_sat", [](Material& m) { m.w_sat = 0.91; }, false},
    };
    const Material ref = sampleMaterial();
    for (const auto& c : cases) {
        Material m = ref;
        c.change(m);
        EXPECT_EQ(m == ref, c.equal) << c.what;
        // != is checked separately and must always be the exact negation of ==.
        EXPECT_EQ(m != ref, !c.equal) << c.what;
    }

    // Two invalid colours must compare equal, so an invalid colour is not treated as unequal to
    // itself.
    Material a = ref, b = ref;
    a.color = QColor();
    b.color = QColor();
    EXPECT_TRUE(a == b);
}

// The fields show a small moisture content or Aw in fixed notation where the fixed text gives
// the value back (zero, 0.005), as a power of ten only where it would round it away.
TEST(Material, FieldFormShowsSmallValuesFixedWhereExact)
{
    // Field form uses four fixed decimals when they show the value exactly: 0.005 gives "0,0050".
    // 0.00123 would become 0,0012, so it is written as "1,23e-03". The table form writes these
    // small values in exponent form, but 0.35 stays fixed.
    const struct { Material::MaterialParaType type; double value; const char* field; const char* table; } cases[] = {
        {Material::MPT_Aw, 0, "0,0000", "0,00e+00"},
        {Material::MPT_Aw, 0.005, "0,0050", "5,00e-03"},
        {Material::MPT_Aw, 0.00123, "1,23e-03", "1,23e-03"},
        {Material::MPT_W80, 0, "0,0000", "0,00e+00"},
        {Material::MPT_W80, 0.0005, "0,0005", "5,00e-04"},
        {Material::MPT_Wsat, 0.00012345, "1,23e-04", "1,23e-04"},
        {Material::MPT_Wsat, 0.35, "0,3500", "0,3500"},
    };
    // The German locale is kept for the whole loop, so every expected string uses a decimal comma.
    DefaultLocale l(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& c : cases) {
        EXPECT_EQ(Material::materialValueFormatter(c.type, c.value, Material::SV_FixedWhereExact).toStdString(), c.field)
            << c.type << " " << c.value;
        EXPECT_EQ(Material::materialValueFormatter(c.type, c.value).toStdString(), c.table) << c.type << " " << c.value;
    }
}

TEST(Material, ValueFormatterFollowsDefaultLocale)
{
    // Rules by type: rho rounds large values to whole numbers (12345.6 → 12346); lambda keeps
    // three decimals up to 2.5 but 12.3 → "12". mu drops to exponent form at 50000. sd keeps one
    // decimal (12.6). Raw type 7 uses six significant digits.
    const struct { int type; double value; const char* point; const char* comma; } cases[] = {
        {Material::MPT_Rho, 5.5, "5.5", "5,5"},
        {Material::MPT_Rho, 1800, "1800", "1800"},
        {Material::MPT_Rho, 12345.6, "12346", "12346"},
        {Material::MPT_Lambda, 0.035, "0.035", "0,035"},
        {Material::MPT_Lambda, 0.005, "0.00500", "0,00500"},
        {Material::MPT_Lambda, 2.5, "2.500", "2,500"},
        {Material::MPT_Lambda, 12.3, "12", "12"},
        {Material::MPT_Mu, 0.5, "0.5", "0,5"},
        {Material::MPT_Mu, 5, "5.0", "5,0"},
        {Material::MPT_Mu, 12.7, "13", "13"},
        {Material::MPT_Mu, 9999, "9999", "9999"},
        {Material::MPT_Mu, 50000, "5.0e+04", "5,0e+04"},
        {Material::MPT_W80, 0.0005, "5.00e-04", "5,00e-04"},
        {Material::MPT_Wsat, 0.35, "0.3500", "0,3500"},
        {Material::MPT_Aw, 0.005, "5.00e-03", "5,00e-03"},
        {Material::MPT_Aw, 0.1, "0.1000", "0,1000"},
        {Material::MPT_SdValue, 2.5, "2.5", "2,5"},
        {Material::MPT_SdValue, 12345, "12345", "12345"},
        {Material::MPT_SdValue, 12.6, "12.6", "12,6"},      // not rounded to whole metres
        {Material::MPT_SdValue, 1500, "1500", "1500"},
        {7, 1234567, "1.23457e+06", "1,23457e+06"},
        // far outside every range, as a file may hold it: never hundreds of digits
        {Material::MPT_Lambda, 1e300, "1.0e+300", "1,0e+300"},
        {Material::MPT_Rho, 2.5e12, "2.5e+12", "2,5e+12"},
        {Material::MPT_Mu, 1e300, "1.0e+300", "1,0e+300"},
    };
    for (const auto& c : cases) {
        // The int is cast so that a raw value with no named type can also be passed.
        const Material::MaterialParaType t = Material::MaterialParaType(c.type);
        {
            // Each DefaultLocale lives in its own block, so the point and comma expectations are
            // checked under separate locales.
            DefaultLocale l(QLocale::c());
            EXPECT_EQ(Material::materialValueFormatter(t, c.value).toStdString(), c.point) << c.type << " " << c.value;
        }
        {
            DefaultLocale l(QLocale(QLocale::German, QLocale::Germany));
            EXPECT_EQ(Material::materialValueFormatter(t, c.value).toStdString(), c.comma) << c.type << " " << c.value;
        }
    }
}
