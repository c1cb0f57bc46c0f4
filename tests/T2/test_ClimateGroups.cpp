/*
 * Checks the climate preset lookups against a table of the expected presets, which are found by
 * name, by type, by type and side and, where their values are unique, by values. Helpers compare a
 * BoundaryCondition field by field with a table row or with the cleared state, and they build the
 * sorted name lists that getStrings must return for each standard and side. A translator that
 * prefixes the DIN 4108-3 names with "Z " changes the order the names sort in, so the tests can
 * show that presets sharing values still resolve to the same type. The last tests check the fixed
 * type sets, the shared instance, swap, clear and the tolerance of equalValues.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QTranslator>

#include "T2_ClimateGroups.h"

namespace {

// One expected preset: its source-language name, type, temperature, relative humidity, surface
// resistance, period and side. The two BCT_Custom rows differ only by outside, so a lookup needs
// both type and side to pick one of them.
struct PresetRow {
    const char*         name;
    BoundaryClimateType type;
    double              T;
    double              rh;
    double              Rs;
    PeriodType          period;
    bool                outside;
};

// The preset table as the standards give it.
const PresetRow PRESET_ROWS[] = {
    {"Custom climate conditions, indoor", BCT_Custom, 20, 50, 0.125, PT_Both, false},
    {"Custom climate conditions, outdoor", BCT_Custom, -10, 70, 0.04, PT_Condensation, true},
    {"DIN 4108-3 2001 Indoor climate, heat flow direction horizontal and upwards", BoundaryClimateType(1), 20, 50, 0.13, PT_Both, false},
    {"DIN 4108-3 2001 Indoor climate, heat flow direction downwards", BoundaryClimateType(2), 20, 50, 0.17, PT_Both, false},
    {"DIN 4108-3 2001 Outdoor, boundary to outside", BoundaryClimateType(11), -10, 80, 0.04, PT_Condensation, true},
    {"DIN 4108-3 2001 Outdoor, boundary to ventilated air space", BoundaryClimateType(12), -10, 80, 0.08, PT_Condensation, true},
    {"DIN 4108-3 2001 Outdoor, boundary to ground", BoundaryClimateType(14), -10, 80, 1e-8, PT_Condensation, true},
    {"DIN EN ISO 6946 Indoor climate, heat flow direction horizontal", BoundaryClimateType(3), 20, 50, 0.13, PT_Both, false},
    {"DIN EN ISO 6946 Indoor climate, heat flow direction downwards", BoundaryClimateType(4), 20, 50, 0.17, PT_Both, false},
    {"DIN EN ISO 6946 Indoor climate, heat flow direction upwards", BoundaryClimateType(5), 20, 50, 0.10, PT_Both, false},
    {"DIN EN ISO 6946 Outdoor climate", BoundaryClimateType(16), -10, 80, 0.04, PT_Condensation, true},
    {"DIN EN ISO 13788 Indoor climate, on glazings and window frames", BoundaryClimateType(7), 20, 50, 0.13, PT_Both, false},
    {"DIN EN ISO 13788 Indoor climate, all other surfaces", BoundaryClimateType(6), 20, 50, 0.25, PT_Both, false},
    {"DIN 4108-8 Indoor climate, in built in cupboards, mould protection", BoundaryClimateType(8), 20, 50, 1.0, PT_Both, false},
    {"DIN 4108-8 Indoor climate, behaind normal cupboards, mould protection", BoundaryClimateType(9), 20, 50, 0.5, PT_Both, false},
    {"DIN 4108-3_2024 Indoor climate", BoundaryClimateType(10), 20, 50, 0.25, PT_Both, false},
    {"DIN 4108-3_2024 Outdoor climate", BoundaryClimateType(13), -5, 80, 0.04, PT_Condensation, true},
    {"DIN 4108-3 2024 Outdoor, boundary to ground", BoundaryClimateType(15), -5, 80, 1e-8, PT_Condensation, true},
};

// Uses exact equality, so the stored preset values must be the same doubles as the literals in the
// table, e.g. 0.13 and not a sum that rounds near it.
void expectCondition(const BoundaryCondition& bc, const PresetRow& row)
{
    EXPECT_EQ(bc.m_temperature, row.T);
    EXPECT_EQ(bc.m_relativeHumidity, row.rh);
    EXPECT_EQ(bc.m_surfaceResistance, row.Rs);
    EXPECT_EQ(bc.m_period, row.period);
    EXPECT_EQ(bc.m_outside, row.outside);
}

// The cleared state is all zeros, PT_None and outside true; both a default-constructed condition
// and the output of a failed get must be in this state.
void expectCleared(const BoundaryCondition& bc)
{
    EXPECT_EQ(bc.m_temperature, 0.0);
    EXPECT_EQ(bc.m_relativeHumidity, 0.0);
    EXPECT_EQ(bc.m_surfaceResistance, 0.0);
    EXPECT_EQ(bc.m_period, PT_None);
    EXPECT_TRUE(bc.m_outside);
}

// Returns the name of the first row matching both type and side, or an empty string when none
// matches.
QString nameOf(BoundaryClimateType type, bool outside)
{
    for (const PresetRow& row : PRESET_ROWS)
        if (row.type == type && row.outside == outside)
            return row.name;
    return QString();
}

// Sorts with QString's operator<, so getStrings must return its names in the same order for the
// comparison in PresetNamesPerStandardAndSide to pass.
QStringList sortedNames(std::initializer_list<BoundaryClimateType> types, bool outside)
{
    QStringList names;
    for (BoundaryClimateType t : types)
        names << nameOf(t, outside);
    std::sort(names.begin(), names.end());
    return names;
}

// Renames the DIN 4108-3 presets so that they sort after all others, as a
// translation into another language may do.
class ReorderingTranslator : public QTranslator
{
public:
    // Changes only texts in the QObject context that start with "DIN 4108-3", which includes the
    // "DIN 4108-3_2024" names; the empty result for every other text makes Qt fall back to the
    // source text.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        const QString text = QString::fromUtf8(sourceText);
        if (QByteArray(context) == "QObject" && text.startsWith("DIN 4108-3"))
            return "Z " + text;
        return QString();
    }
    // The base class reports empty when no file is loaded, and this translator loads none, so it
    // reports that it is not empty.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(ClimateGroups, AllPresetsByNameAndType)
{
    const ClimateGroups groups;
    for (const PresetRow& row : PRESET_ROWS) {
        SCOPED_TRACE(row.name);
        BoundaryCondition bc;
        // The name given is the source-language text, which matches here because the ClimateGroups
        // is built with no translator installed.
        ASSERT_TRUE(groups.get(QString(row.name), bc));
        expectCondition(bc, row);
        EXPECT_EQ(groups.type(QString(row.name)), row.type);
        // BCT_Custom is skipped because two rows share it and the type alone does not pick one;
        // byType starts from non-preset values, so a pass shows that get overwrote every field.
        if (row.type != BCT_Custom) {
            BoundaryCondition byType(1, 2, 3, PT_Both, false);
            ASSERT_TRUE(groups.get(row.type, byType));
            expectCondition(byType, row);
        }
        BoundaryCondition bySide;
        // The type and the side together pick a single row, even for BCT_Custom.
        ASSERT_TRUE(groups.get(row.type, row.outside, bySide));
        expectCondition(bySide, row);
        // a preset is found by its own values, period and side, unless it shares them
        const bool shared = row.type == 3 || row.type == 4 || row.type == 6 || row.type == 7 || row.type == 16;
        if (!shared) {
            EXPECT_EQ(groups.type(bc), row.type);
        }
    }
}

TEST(ClimateGroups, UnknownNamesAndTypes)
{
    const ClimateGroups groups;
    // Each lookup starts from non-zero values, so a failed get is shown to clear its output and
    // not merely to leave it unchanged.
    BoundaryCondition bc(1, 2, 3, PT_Both, false);
    // This text is a prefix of several preset names, so only an exact match of the whole name
    // counts.
    EXPECT_FALSE(groups.get(QString("DIN 4108-3 2001 Outdoor"), bc));
    expectCleared(bc);
    EXPECT_EQ(groups.type(QString("no such climate")), BCT_None);
    bc = BoundaryCondition(1, 2, 3, PT_Both, false);
    EXPECT_FALSE(groups.get(BCT_None, bc));
    expectCleared(bc);
    bc = BoundaryCondition(1, 2, 3, PT_Both, false);
    EXPECT_FALSE(groups.get(BCT_DIN4108_2024_Outdoor, false, bc));    // an outdoor type asked on the inside
    expectCleared(bc);
}

TEST(ClimateGroups, LookupByValuesWithTolerance)
{
    const ClimateGroups groups;
    struct Case { double T, rh, Rs; int type; };
    // An offset of 1e-4 on any value still matches, while 2e-4 does not, so the tolerance lies
    // between the two; 20/50/0.25 gives 10 although type 6 has the same values.
    const Case cases[] = {
        {20, 50, 0.25, 10},
        {20 + 1e-4, 50, 0.25, 10},
        {20, 50 + 1e-4, 0.25 + 1e-4, 10},
        {20 + 2e-4, 50, 0.25, 0},
        {20, 50, 0.25 + 2e-4, 0},
        {21, 50, 0.13, 0},
        {-5, 80, 1e-8, 15},             // found by values although no standard lists it
        {-5, 80, 0, 15},                // within the tolerance of the ground resistance
        {-10, 70, 0.04, 0},             // custom outdoor entry has type 0 as well
        {20, 50, 1.0, 8},
        {20, 50, 0.10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " " << c.rh << " " << c.Rs);
        EXPECT_EQ(groups.type(c.T, c.rh, c.Rs), c.type);
        // getString must be empty exactly when no preset matches, except for the custom outdoor
        // row -10/70/0.04: its type is 0, like a failed lookup, but its name is still returned.
        EXPECT_EQ(groups.getString(c.T, c.rh, c.Rs).isEmpty(), c.type == 0 && c.T != -10);
    }
    EXPECT_EQ(groups.getString(21, 50, 0.13), QString());
    EXPECT_EQ(groups.getString(20, 50, 1.0), nameOf(BCT_DIN4108_8_IndoorBuiltInCupboards, false));
}

TEST(ClimateGroups, LookupByConditionComparesPeriodAndSide)
{
    const ClimateGroups groups;
    // Only the row that also matches period and side gives type 11; the same values inside, or
    // with PT_Both, give 0.
    EXPECT_EQ(groups.type(BoundaryCondition(-10, 80, 0.04, PT_Condensation, true)), 11);
    EXPECT_EQ(groups.type(BoundaryCondition(-10, 80, 0.04, PT_Condensation, false)), 0);
    EXPECT_EQ(groups.type(BoundaryCondition(-10, 80, 0.04, PT_Both, true)), 0);
    // 20/50/0.125 inside with PT_Both is the custom indoor row, whose type is 0; 0.5 matches only
    // type 9.
    EXPECT_EQ(groups.type(BoundaryCondition(20, 50, 0.125, PT_Both, false)), 0);
    EXPECT_EQ(groups.type(BoundaryCondition(20, 50, 0.5, PT_Both, false)), 9);
}

// Shared values resolve to the standard's preset, whatever the names sort like.
TEST(ClimateGroups, SharedValuesResolveToStandardPresetInAnyLanguage)
{
    struct Case { double T, rh, Rs; BoundaryClimateType type; bool outside; };
    const Case cases[] = {
        {20, 50, 0.13, BCT_DIN4108_2001_IndoorHorizontalUpwards, false},   // shared with 3 and 7
        {20, 50, 0.17, BCT_DIN4108_2001_IndoorDownwards, false},           // shared with 4
        {20, 50, 0.25, BCT_DIN4108_2024_Indoor, false},                    // shared with 6
        {-10, 80, 0.04, BCT_DIN4108_2001_Outdoor, true},                   // shared with 16
    };
    // The translator is installed only while the ClimateGroups is constructed and is removed right
    // after, so the test expects names to be translated once at construction and kept.
    ReorderingTranslator translator;
    for (bool translated : {false, true}) {
        SCOPED_TRACE(translated ? "reordered names" : "source names");
        if (translated)
            QCoreApplication::installTranslator(&translator);
        const ClimateGroups groups;
        if (translated) {
            QCoreApplication::removeTranslator(&translator);
            // the translation is in effect: a standard preset sorts last now
            ASSERT_EQ(groups.getStrings(false, AssessmentConditions::ST_Custom).last(),
                      "Z DIN 4108-3_2024 Indoor climate");
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.type);
            EXPECT_EQ(groups.type(c.T, c.rh, c.Rs), c.type);
            const PeriodType period = c.outside ? PT_Condensation : PT_Both;
            EXPECT_EQ(groups.type(BoundaryCondition(c.T, c.rh, c.Rs, period, c.outside)), c.type);
            // Going from values to name to type must also give the standard preset, so getString
            // and type must pick the same row among those sharing values.
            EXPECT_EQ(groups.type(groups.getString(c.T, c.rh, c.Rs)), c.type);
        }
    }
}

TEST(ClimateGroups, PresetNamesPerStandardAndSide)
{
    const ClimateGroups groups;
    typedef AssessmentConditions AC;
    struct Case { AC::StandardType standard; bool outside; std::initializer_list<BoundaryClimateType> types; };
    // ST_Custom offers every indoor type 0 to 10 and every outdoor type except 15; the 2001 and
    // 2024 standards offer only their own presets, without the custom entry; standard value 7 gets
    // the same outdoor list as ST_Custom.
    const Case cases[] = {
        {AC::ST_Custom, false, {BoundaryClimateType(0), BoundaryClimateType(1), BoundaryClimateType(2),
                                BoundaryClimateType(3), BoundaryClimateType(4), BoundaryClimateType(5),
                                BoundaryClimateType(6), BoundaryClimateType(7), BoundaryClimateType(8),
                                BoundaryClimateType(9), BoundaryClimateType(10)}},
        // the 2024 ground preset (15) is never offered
        {AC::ST_Custom, true, {BoundaryClimateType(0), BoundaryClimateType(11), BoundaryClimateType(12),
                               BoundaryClimateType(13), BoundaryClimateType(14), BoundaryClimateType(16)}},
        {AC::ST_DIN4108_2001, false, {BoundaryClimateType(1), BoundaryClimateType(2)}},
        {AC::ST_DIN4108_2001, true, {BoundaryClimateType(11), BoundaryClimateType(12), BoundaryClimateType(14)}},
        {AC::ST_DIN4108_2024, false, {BoundaryClimateType(10)}},
        {AC::ST_DIN4108_2024, true, {BoundaryClimateType(13)}},
        {AC::StandardType(7), true, {BoundaryClimateType(0), BoundaryClimateType(11), BoundaryClimateType(12),
                                     BoundaryClimateType(13), BoundaryClimateType(14), BoundaryClimateType(16)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.standard << (c.outside ? " outside" : " inside"));
        EXPECT_EQ(groups.getStrings(c.outside, c.standard), sortedNames(c.types, c.outside));
    }
}

TEST(ClimateGroups, PresetSetsAndSharedInstance)
{
    EXPECT_EQ(ClimateGroups::IndoorBoundaryTypes.size(), 10u);
    EXPECT_EQ(*ClimateGroups::IndoorBoundaryTypes.begin(), 1);
    EXPECT_EQ(*ClimateGroups::IndoorBoundaryTypes.rbegin(), 10);
    // The outdoor set holds six types from 11 to 16, so it includes 15, which getStrings never
    // offers.
    EXPECT_EQ(ClimateGroups::OutdoorBoundaryTypes.size(), 6u);
    EXPECT_EQ(*ClimateGroups::OutdoorBoundaryTypes.begin(), 11);
    EXPECT_EQ(*ClimateGroups::OutdoorBoundaryTypes.rbegin(), 16);
    // climateGroups() returns the same object on every call.
    EXPECT_EQ(&climateGroups(), &climateGroups());
    // boundaryType matches by values alone: PT_None and the inside side still give the 2024
    // outdoor type, while a humidity of 81 falls back to BCT_Custom and not to BCT_None.
    EXPECT_EQ(BoundaryCondition(-5, 80, 0.04, PT_None, false).boundaryType(), BCT_DIN4108_2024_Outdoor);
    EXPECT_EQ(BoundaryCondition(-5, 81, 0.04, PT_None, false).boundaryType(), BCT_Custom);
}

TEST(ClimateGroups, BoundaryConditionBasics)
{
    BoundaryCondition a(20, 50, 0.13, PT_Both, false);
    BoundaryCondition b(-10, 80, 0.04, PT_Condensation, true);
    // swap exchanges every field, including period and side.
    a.swap(b);
    EXPECT_EQ(a.m_temperature, -10.0);
    EXPECT_EQ(a.m_period, PT_Condensation);
    EXPECT_TRUE(a.m_outside);
    EXPECT_EQ(b.m_surfaceResistance, 0.13);
    EXPECT_FALSE(b.m_outside);
    b.clear();
    expectCleared(b);
    expectCleared(BoundaryCondition());

    const BoundaryCondition ref(20, 50, 0.13, PT_Both, false);
    // equalValues compares only temperature, humidity and resistance, each within the tolerance,
    // and it ignores period and side.
    EXPECT_TRUE(ref.equalValues(BoundaryCondition(20 + 1e-4, 50 + 1e-4, 0.13 + 1e-4, PT_None, true)));
    EXPECT_FALSE(ref.equalValues(BoundaryCondition(20 + 2e-4, 50, 0.13, PT_Both, false)));
    EXPECT_FALSE(ref.equalValues(BoundaryCondition(20, 50 - 2e-4, 0.13, PT_Both, false)));
    EXPECT_FALSE(ref.equalValues(BoundaryCondition(20, 50, 0.13 + 2e-4, PT_Both, false)));
    // NaN compares unequal even to itself, so a condition holding NaN fails equalValues even
    // against an identical condition.
    const double nan = std::nan("");
    EXPECT_FALSE(BoundaryCondition(nan, 50, 0.13, PT_Both, false).equalValues(BoundaryCondition(nan, 50, 0.13, PT_Both, false)));
}
