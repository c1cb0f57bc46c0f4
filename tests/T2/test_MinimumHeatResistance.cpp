/*
 * Tests the static tables of minimum heat resistance, looked up by standard edition and
 * construction kind: description, reference text, value, and the kinds each edition offers.
 * checkTable runs each TableRow through all four lookups and requires possibleConstructions to
 * return the kinds in table order. Combinations outside the tables must give 1.2, "Unknown" and an
 * empty reference. The report settings defaults must name a kind that their edition offers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "T2_MinimumHeatResistance.h"
#include "T2_ReportSettings.h"

namespace {

typedef MinimumHeatResistance MHR;

// version and kind are plain ints, cast to the enums on lookup, as the settings store them.
struct TableRow {
    int         version;
    int         kind;
    const char* description;
    const char* row;            // row of table 3, or the clause outside it
    double      resistance;
};

// DIN 4108-2 table 3, both editions, in the order each edition offers them.
const TableRow TABLE_2004[] = {
    {0, 0, "Outer wall", "1", 1.2},
    {0, 1, "Partition wall", "2", 0.07},
    {0, 2, "Wall to stair case with temperature <10°C", "3", 0.25},
    {0, 3, "Wall to stair case with temperature >10°C", "4", 0.07},
    {0, 4, "Common separating ceiling", "5", 0.35},
    {0, 5, "Separating ceiling for officebuilding with central heating", "6", 0.17},
    {0, 6, "Floor plate over ground", "7", 0.9},
    {0, 7, "Floor plate to non ventilated cavity", "8", 0.9},
    {0, 8, "Ceiling below attic", "9", 0.9},
    {0, 9, "Ceiling for cellar", "10", 0.9},
    {0, 10, "Floor over garage or passage", "11.1", 1.75},
    {0, 11, "Roof", "11.2", 1.2},
};

// Kinds 8, 9, 10, 1 and 4 reappear from the 2004 edition with new descriptions and rows; kinds 12
// to 19 occur only here.
const TableRow TABLE_2013[] = {
    {1, 12, "Wall of heated room to outside, ground, underground garage or similar", "1", 1.2},
    {1, 13, "Roof pitch to outside", "2", 1.2},
    {1, 14, "Flat roof or ceiling to outside", "3.1", 1.2},
    {1, 8, "Ceiling to ventilated roof space or to non heated room", "3.2 3.3", 0.9},
    {1, 15, "Ceiling between insulated roof pitch and jamb wall", "3.4", 0.35},
    {1, 10, "Floor over outside, underground garage, garage (heated or not), ventilated crawl space etc.", "4.1", 1.75},
    {1, 9, "Floor over cellar, to ground, non ventilated crawl space", "4.2 4.3 4.4", 0.9},
    {1, 16, "Wall between heated room and directly heated stair case", "5.1", 0.07},
    {1, 17, "Wall between heated room and indirectly heated stair case", "5.2", 0.25},
    {1, 1, "Partition walls between heated rooms", "6.1", 0.07},
    {1, 4, "Ceiling between rooms of different use and apartment separating ceiling", "6.2", 0.35},
    {1, 18, "Construction with mass per area lower than 100 kg/m²", "DIN 4108-2 2013 clause 5.1.2.2", 1.75},
    {1, 19, "Opaque part of transparent constructions", "DIN 4108-2 2013 clause 5.1.4", 1.2},
};

// The casts accept any int, which OutsideTheTables relies on to reach combinations no enum value
// names.
MHR::StandardVersion version(int v) { return static_cast<MHR::StandardVersion>(v); }
MHR::ConstructionKind kind(int k) { return static_cast<MHR::ConstructionKind>(k); }

// N is deduced from the array, so each table is walked in full.
template <std::size_t N>
void checkTable(const TableRow (&table)[N], int v)
{
    std::vector<MHR::ConstructionKind> expectedOrder;
    for (const TableRow& t : table) {
        SCOPED_TRACE(testing::Message() << "version " << t.version << " kind " << t.kind);
        EXPECT_EQ(MHR::description(version(t.version), kind(t.kind)), QString::fromUtf8(t.description));
        const QString row = QString::fromUtf8(t.row);
        // Rows outside table 3 give the clause text itself as reference, and the others are
        // formatted. Example: version 1 with row "3.2 3.3" gives "DIN 4108-2 2013 Tab. 3 row 3.2
        // 3.3".
        const QString reference = row.contains("clause") ? row
            : QString("DIN 4108-2 %1 Tab. 3 row %2").arg(t.version == 0 ? "2004" : "2013", row);
        EXPECT_EQ(MHR::reference(version(t.version), kind(t.kind)), reference);
        EXPECT_DOUBLE_EQ(MHR::value(version(t.version), kind(t.kind)), t.resistance);
        expectedOrder.push_back(kind(t.kind));
    }
    // The offered list must hold exactly the table's kinds, in the table's order.
    EXPECT_EQ(MHR::possibleConstructions(version(v)), expectedOrder);
}

} // namespace

TEST(MinimumHeatResistance, Edition2004Table)
{
    checkTable(TABLE_2004, 0);
    EXPECT_EQ(MHR::possibleConstructions(MHR::DIN4108_2_2004).size(), 12u);
}

TEST(MinimumHeatResistance, Edition2013Table)
{
    checkTable(TABLE_2013, 1);
    EXPECT_EQ(MHR::possibleConstructions(MHR::DIN4108_2_2013).size(), 13u);
}

TEST(MinimumHeatResistance, SourceDescriptions)
{
    EXPECT_EQ(MHR::sourceDescription(version(0)), "DIN 4108-2 2004 Tab. 3");
    EXPECT_EQ(MHR::sourceDescription(version(1)), "DIN 4108-2 2013 Tab. 3");
    EXPECT_EQ(MHR::sourceDescription(version(2)), "Unknown");
    EXPECT_EQ(MHR::sourceDescription(version(-1)), "Unknown");
}

// Settings may hold any int: combinations outside the tables give the
// fall-backs and never touch memory outside them.
TEST(MinimumHeatResistance, OutsideTheTables)
{
    // Kinds beyond or below an edition's range, and editions 2, -1 and 7, which have no table.
    const struct { int version; int kind; } cases[] = {
        {0, 12}, {0, 19}, {0, -1}, {1, 0}, {1, 20}, {1, -5}, {2, 1}, {-1, 0}, {7, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " kind " << c.kind);
        EXPECT_DOUBLE_EQ(MHR::value(version(c.version), kind(c.kind)), 1.2);
        EXPECT_EQ(MHR::description(version(c.version), kind(c.kind)), "Unknown");
        EXPECT_TRUE(MHR::reference(version(c.version), kind(c.kind)).isEmpty());
    }
    // kinds of the 2004 edition that the 2013 edition does not offer
    for (int k : {2, 3, 5, 6, 7, 11}) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(MHR::value(version(1), kind(k)), 1.2);
        EXPECT_EQ(MHR::description(version(1), kind(k)), "Unknown");
    }
    EXPECT_TRUE(MHR::possibleConstructions(version(2)).empty());
    EXPECT_TRUE(MHR::possibleConstructions(version(-1)).empty());
}

// The report settings store the choice as ints; their defaults must name
// an offered kind of the 2013 edition.
TEST(MinimumHeatResistance, DefaultReportChoiceIsOffered)
{
    const ReportSettings defaults;
    // The stored ints are cast the same way as the table rows.
    const MHR::StandardVersion v = version(defaults.m_minimumHeatResVersion);
    const MHR::ConstructionKind k = kind(defaults.m_minimumHeatResConstruction);
    EXPECT_EQ(v, MHR::DIN4108_2_2013);
    EXPECT_EQ(k, MHR::CK_WallToOutside);
    const std::vector<MHR::ConstructionKind> offered = MHR::possibleConstructions(v);
    EXPECT_NE(std::find(offered.begin(), offered.end(), k), offered.end());
}
