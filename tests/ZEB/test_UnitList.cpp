/*
 * Tests the ZEB unit table: a singleton UnitList built from a default definition text, plus the
 * Unit handle that refers to entries by id. The layout test pins the size, ids and conversion data
 * of selected entries; the other tests check lookup, conversion within a base unit, relations,
 * integral units, unit extraction from text and streaming. Tests using the UnitTableReading
 * fixture load other definitions into the same singleton and restore the default table in
 * TearDown, so later tests again see the default table.
 */
#include <gtest/gtest.h>

#include "ExceptionHelpers.h"

#include <QTemporaryDir>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"
#include "ZEB_Unit.h"
#include "ZEB_UnitList.h"

using ZEB::Unit;
using ZEB::UnitData;
using ZEB::UnitList;

namespace {


double converted(const char *from, const char *to, double value)
{
    // convert rewrites value in place, so the helper returns the changed copy.
    UnitList::instance().convert(Unit(from), Unit(to), value);
    return value;
}

// Tests that read other definition texts into the table put the built-in one back.
class UnitTableReading : public ::testing::Test {
protected:
    void TearDown() override { UnitList::instance().read_default(); }
};

} // namespace

TEST(UnitList, BuiltInTableLayout)
{
    UnitList &list = UnitList::instance();
    // size counts every entry including "undefined" at id 0, which all_units leaves out, hence 264
    // against 263 starting at id 1.
    ASSERT_EQ(list.size(), 264u);
    std::vector<Unit> units;
    list.all_units(units);
    EXPECT_EQ(units.size(), 263u);
    EXPECT_EQ(units.front().id, 1u);
    ASSERT_TRUE(list.base_units(units));
    EXPECT_EQ(units.size(), 80u);

    // ids fixed by the order of the definition text, checked against the table by hand
    const struct { unsigned int id; const char *name, *base; unsigned int op; double factor; } cases[] = {
        { 0, "undefined", "undefined", UnitData::OP_NONE, 1 },
        { 1, "m", "m", UnitData::OP_NONE, 1 },
        { 4, "dm", "m", UnitData::OP_MULTIPLY, 10 },
        { 13, "L", "m3", UnitData::OP_MULTIPLY, 1e3 },
        { 18, "a", "s", UnitData::OP_DIVIDE, 3.1536e7 },
        { 19, "sqrt(s)", "s", UnitData::OP_SPECIAL, 0 },
        { 21, "ms", "s", UnitData::OP_MULTIPLY, 1000 },
        { 37, "kg/m2sPa", "s/m", UnitData::OP_MULTIPLY, 1 },
        { 50, "g/a", "kg/s", UnitData::OP_MULTIPLY, 31536e6 },
        { 52, "µg/s", "kg/s", UnitData::OP_MULTIPLY, 1e9 },
        { 53, "kg/m2", "kg/m2", UnitData::OP_NONE, 1 },
        { 61, "g/m2d", "kg/m2s", UnitData::OP_MULTIPLY, 86.4e6 },
        { 80, "log(µg/m3)", "kg/m3", UnitData::OP_SPECIAL, 0 },
        { 97, "kg/m2h05", "kg/m2s05", UnitData::OP_MULTIPLY, 60 },
        { 162, "L/m2h", "L/m2s", UnitData::OP_MULTIPLY, 3600 },
        { 183, "%", "---", UnitData::OP_MULTIPLY, 100 },
        { 186, "1/8", "---", UnitData::OP_MULTIPLY, 8 },
        { 190, "C", "K", UnitData::OP_SUBTRACT, 273.15 },
        { 200, "Torr", "Pa", UnitData::OP_MULTIPLY, 0.00750062 },
        { 231, "-", "-", UnitData::OP_NONE, 1 },
        { 250, "W/m2h", "W/m2s", UnitData::OP_MULTIPLY, 3600 },
        { 254, "W/cm2s", "W/m2s", UnitData::OP_DIVIDE, 10000 },
        { 263, "Kh", "Kh", UnitData::OP_NONE, 1 },
    };
    // Operation and factor turn a base-unit value into the unit: 1 m times 10 gives 10 dm, 293.15
    // K minus 273.15 gives 20 C, and 3.1536e7 s divided by 3.1536e7 gives 1 a.
    for (const auto &c : cases) {
        const UnitData *u = list.retrieve(c.id);
        EXPECT_EQ(u->id, c.id);
        EXPECT_EQ(u->name, c.name) << c.id;
        EXPECT_EQ(list.retrieve(u->base_id)->name, c.base) << c.name;
        EXPECT_EQ(u->operation, c.op) << c.name;
        // For the square-root and logarithm units marked OP_SPECIAL the factor is not compared.
        if (c.op != UnitData::OP_SPECIAL) {
            EXPECT_EQ(u->factor, c.factor) << c.name;
        }
        // Lookup by name through Unit and through retrieve must reach the same entry.
        EXPECT_EQ(Unit(c.name).id, c.id);
        EXPECT_EQ(list.retrieve(std::string(c.name)), u);
    }
}

TEST(UnitList, LookupByIdAndName)
{
    EXPECT_EQ(Unit(263u).name(), "Kh");
    EXPECT_EQ(Unit().id, 0u);
    EXPECT_EQ(Unit("undefined").base_id(), 0u);
    EXPECT_EQ(Unit("m").base_id(), 1u);
    EXPECT_EQ(Unit("dm").base_id(), 1u);
    // Each lower-case 'l' spelling resolves to the same id as its capital-L name.
    for (const char *old : { "l/m2s", "l/m2h", "l/m2d", "l/m3s", "l/m3h" }) {
        std::string current(old);
        current[0] = 'L';
        EXPECT_EQ(Unit(old).id, Unit(current).id) << old;
    }
    EXPECT_EQ(Unit("l/m2h").id, 162u);
    Unit u;
    u.set("mm");
    EXPECT_EQ(u.id, 2u);
    u.set(3u);
    EXPECT_EQ(u.name(), "cm");
    // By name, retrieve returns nullptr for an unknown unit, whereas Unit("furlong") throws.
    EXPECT_EQ(UnitList::instance().retrieve(std::string("furlong")), nullptr);
}

TEST(UnitList, LookupErrors)
{
    // Unit names its own method as the location and gives the valid range 0..263; retrieve by id
    // also repeats its location inside the message. Name lookup is case-sensitive, so "MM" is
    // unknown.
    const struct { ZEB::Exception ex; const char *what, *location; } cases[] = {
        { catchException([] { Unit(264u); }), "Unit index 264 out of range 0..263.", "[Unit::Unit]" },
        { catchException([] { Unit u; u.set(300u); }), "Unit index 300 out of range 0..263.", "[Unit::set]" },
        { catchException([] { Unit("furlong"); }), "Unit 'furlong' not found.", "[Unit::Unit]" },
        { catchException([] { Unit u; u.set("MM"); }), "Unit 'MM' not found.", "[Unit::set]" },
        { catchException([] { UnitList::instance().retrieve(264u); }),
          "[UnitList::retrieve]  Unit index 264 out of range 0..263!", "[UnitList::retrieve]" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.ex.what(), std::string(c.what));
        EXPECT_EQ(c.ex.location(), c.location);
    }
}

TEST(UnitList, ConversionsWithinABaseUnit)
{
    // Ordinary units convert through their base. Square-root units square or take roots and log
    // units use base-10 logarithms: 2 sqrt(h) squares to 4 h = 14400 s, and 1 kg/m3 = 1e6 mg/m3
    // gives log 6.
    const struct { const char *from, *to; double in, out; } cases[] = {
        { "C", "K", 20, 293.15 },
        { "K", "C", 0, -273.15 },
        { "C", "C", 21.5, 21.5 },
        { "kg/m3", "kg/L", 1, 0.001 },
        { "kg/m3", "mg/L", 1, 1000 },
        { "kg/m3", "g/L", 1, 1 },
        { "mm", "cm", 240, 24 },
        { "cm", "m", 24, 0.24 },
        { "h", "min", 1.5, 90 },
        { "d", "h", 2, 48 },
        { "min", "d", 1440, 1 },
        { "g/m2h", "kg/m2s", 3.6e6, 1 },
        { "kg/m2s05", "kg/m2h05", 1, 60 },       // sqrt(3600 s) = 60 sqrt(s)
        { "kPa", "Torr", 1, 7.50062 },
        { "%", "1/10", 50, 5 },
        { "sqrt(h)", "s", 2, 14400 },
        { "s", "sqrt(h)", 14400, 2 },
        { "sqrt(s)", "sqrt(h)", 60, 1 },         // 3600 s = 1 h
        { "min", "sqrt(s)", 1, std::sqrt(60.0) },
        { "log(g/m3)", "kg/m3", 3, 1 },          // 10^3 g/m3 = 1 kg/m3
        { "log(µg/m3)", "g/L", 9, 1 },
        { "kg/m3", "log(mg/m3)", 1, 6 },
        { "g/m3", "log(kg/m3)", 10, -2 },
        { "log(kg/m3)", "log(g/m3)", 0, 3 },
    };
    for (const auto &c : cases)
        EXPECT_NEAR(converted(c.from, c.to, c.in), c.out, 1e-9 * std::max(1.0, std::fabs(c.out)))
            << c.from << " -> " << c.to;
}

TEST(UnitList, Relations)
{
    // Offsets come back as OP_ADD with a signed factor although the table stores C with
    // OP_SUBTRACT. A square-root relation reports OP_SPECIAL with factor 1, and a unit against
    // itself gives OP_NONE here.
    const struct { const char *from, *to; double factor; unsigned int op; } cases[] = {
        { "K", "C", -273.15, UnitData::OP_ADD },
        { "C", "K", 273.15, UnitData::OP_ADD },
        { "m", "mm", 1000, UnitData::OP_MULTIPLY },
        { "mm", "cm", 0.1, UnitData::OP_MULTIPLY },
        { "h", "s", 3600, UnitData::OP_MULTIPLY },
        { "s", "h", 1.0 / 3600, UnitData::OP_MULTIPLY },
        { "s", "sqrt(s)", 1, UnitData::OP_SPECIAL },
        { "dm", "dm", 1, UnitData::OP_NONE },
    };
    UnitList &list = UnitList::instance();
    for (const auto &c : cases) {
        // These start values match no expected case, so a call that writes nothing fails.
        double factor = 0;
        unsigned int op = 99;
        list.relate_units(list.retrieve(std::string(c.from)), list.retrieve(std::string(c.to)), factor, op);
        EXPECT_NEAR(factor, c.factor, 1e-12 * std::fabs(c.factor)) << c.from << " -> " << c.to;
        EXPECT_EQ(op, c.op) << c.from << " -> " << c.to;
    }
    // a unit related to itself through Unit multiplies by one
    double factor = 0;
    unsigned int op = 0;
    Unit("dm").relate_to(std::string("dm"), factor, op);
    EXPECT_EQ(factor, 1);
    EXPECT_EQ(op, unsigned(UnitData::OP_MULTIPLY));
    Unit("m").relate_to(Unit("cm"), factor, op);
    EXPECT_EQ(factor, 100);
    EXPECT_EQ(op, unsigned(UnitData::OP_MULTIPLY));
    // relate_to also takes an id; id 1 is m, so 1 cm is 0.01 m.
    Unit("cm").relate_to(1u, factor, op);
    EXPECT_NEAR(factor, 0.01, 1e-15);
}

TEST(UnitList, RefusedConversions)
{
    // Units with different bases cannot be related. The special conversions refuse negative square
    // roots and non-positive logarithms, and turning log(kg/m3) = 51 back into kg/m3 fails on the
    // exponent.
    const struct { const char *from, *to; double value; const char *what, *location; } cases[] = {
        { "m", "s", 1, "Can't relate unit [m] to [s]!", "[UnitList::relate_units]" },
        { "C", "Pa", 1, "Can't relate unit [C] to [Pa]!", "[UnitList::relate_units]" },
        { "s", "sqrt(s)", -1, "Trying to take square root of negative number!", "[UnitList::convert_special]" },
        { "h", "sqrt(h)", -1e-9, "Trying to take square root of negative number!", "[UnitList::convert_special]" },
        { "kg/m3", "log(kg/m3)", 0, "Trying to take logarithm of zero or negative number!", "[UnitList::convert_special]" },
        { "g/m3", "log(µg/m3)", -5, "Trying to take logarithm of zero or negative number!", "[UnitList::convert_special]" },
        { "log(kg/m3)", "kg/m3", 51, "Exponent too large in power function, exponent = 51", "[ZEB::f_pow10]" },
    };
    for (const auto &c : cases) {
        double value = c.value;
        ZEB::Exception ex = catchException([&] { UnitList::instance().convert(Unit(c.from), Unit(c.to), value); });
        EXPECT_EQ(ex.what(), std::string(c.what)) << c.from << " -> " << c.to;
        EXPECT_EQ(ex.location(), c.location);
        EXPECT_EQ(value, c.value) << "a refused conversion leaves the value alone";
    }
}

TEST(UnitList, IntegralQuantities)
{
    // Over space the length or volume in the denominator is multiplied out, and over time the
    // seconds are. The result names the base unit: g/m2h over time gives kg/m2, id 53, and with
    // neither flag the unit comes back unchanged.
    const struct { const char *unit; bool space, time; const char *result; } cases[] = {
        { "g/m2h", false, false, "g/m2h" },
        { "g/m2h", false, true, "kg/m2" },
        { "g/m2h", true, true, "kg" },
        { "kg/m3s", true, false, "kg/s" },
        { "kg/ms", false, true, "kg/m" },
        { "kg/ms", true, false, "kg/s" },
        { "kg/ms", true, true, "kg" },
        { "g/h", false, true, "kg" },
        { "mg/m3", true, false, "kg" },
        { "%", false, true, "s" },
        { "W/m2", false, true, "J/m2" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Unit(UnitList::instance().integralQuantity(Unit(c.unit), c.space, c.time)).name(), c.result)
            << c.unit << " space " << c.space << " time " << c.time;
    EXPECT_EQ(UnitList::instance().integralQuantity(Unit("g/m2h"), false, true), 53u);

    // W/m2K has no integral rule for its base.
    ZEB::Exception ex = catchException([] { UnitList::instance().integralQuantity(Unit("W/m2K"), false, true); });
    EXPECT_EQ(ex.what(), std::string("Cannot obtain integral unit for base unit W/m2K."));
    EXPECT_EQ(ex.location(), "[UnitList::integralQuantity]");
    // the rules may build a name that the table lacks
    ex = catchException([] { UnitList::instance().integralQuantity(Unit("L/m2h"), true, false); });
    EXPECT_EQ(ex.what(), std::string("Unit 'L/s' not found."));
    // Integrating kg/m3 over time fails as well; only the location is checked here.
    ex = catchException([] { UnitList::instance().integralQuantity(Unit("kg/m3"), false, true); });
    EXPECT_EQ(ex.location(), "[UnitList::integralQuantity]");
}

TEST(UnitList, ReplaceUnitWithIntegralUnit)
{
    UnitList &list = UnitList::instance();
    // The unit inside the first "[...]" is swapped for its time integral, and the text around it
    // stays unchanged.
    EXPECT_EQ(list.replaceUnitWithIntegralUnit("Flux [g/m2h] total"), "Flux [kg/m2] total");
    EXPECT_EQ(list.replaceUnitWithIntegralUnit("[W/m2]"), "[J/m2]");

    for (const char *text : { "no brackets", "x ] y [", "[only open" }) {
        ZEB::Exception ex = catchException([&] { list.replaceUnitWithIntegralUnit(text); });
        EXPECT_EQ(ex.what(), "Malformed string '" + std::string(text) + "', expected [<unit>] within string.");
        EXPECT_EQ(ex.location(), "[UnitList::replaceUnitWithIntegralUnit]");
    }
    for (const char *text : { "Q [furlong]", "T [K]" }) {
        ZEB::Exception ex = catchException([&] { list.replaceUnitWithIntegralUnit(text); });
        // An unknown unit, or one without a time integral, is rethrown with a second message on
        // top; what() gives that outer message.
        ASSERT_EQ(ex.m_msgStack.size(), 2u) << text;
        EXPECT_EQ(ex.what(), "Unknown/invalid unit in string '" + std::string(text)
                  + "', cannot determine time integral unit.");
        EXPECT_EQ(ex.location(), "[UnitList::replaceUnitWithIntegralUnit]");
    }
}

TEST(UnitList, ConvertibleUnits)
{
    std::vector<Unit> units;
    // All units sharing the given unit's base are listed in table order. With the flag false the
    // unit itself is included; with true it is left out, so Kh alone yields false and an empty
    // vector.
    ASSERT_TRUE(UnitList::instance().convertible_units(units, Unit("cm"), false));
    std::vector<std::string> names;
    for (const Unit &u : units)
        names.push_back(u.name());
    EXPECT_EQ(names, (std::vector<std::string>{ "m", "mm", "cm", "dm" }));
    ASSERT_TRUE(UnitList::instance().convertible_units(units, Unit("K"), true));
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].name(), "C");
    EXPECT_FALSE(UnitList::instance().convertible_units(units, Unit("Kh"), true));
    EXPECT_TRUE(units.empty());
}

TEST(UnitList, ExtractUnitAndStreams)
{
    // The last bracketed unit wins and trailing text is ignored. Missing, reversed or unknown
    // brackets give "undefined" instead of throwing, and old spellings map to the current names.
    const struct { const char *text, *unit; } cases[] = {
        { "Width [mm]", "mm" },
        { "a [x] b [cm]", "cm" },
        { "Rho [kg/m3] ; comment", "kg/m3" },
        { "no unit", "undefined" },
        { "Q [furlong]", "undefined" },
        { "x ]mm[", "undefined" },
        { "[l/m2h]", "L/m2h" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZEB::extract_unit(c.text).name(), c.unit) << c.text;

    std::ostringstream out;
    out << Unit("W/mK");
    EXPECT_EQ(out.str(), "W/mK");
    std::istringstream in("  kg/m3 furlong");
    Unit u;
    in >> u;
    EXPECT_EQ(u.name(), "kg/m3");
    ZEB::Exception ex = catchException([&] { in >> u; });
    EXPECT_EQ(ex.what(), std::string("Unit 'furlong' not found."));
    EXPECT_EQ(ex.location(), "[Unit::Unit]");
    std::istringstream exhausted("");
    exhausted >> u;
    EXPECT_EQ(u.name(), "kg/m3") << "a failed read leaves the unit alone";

    // FormatString accepts a Unit as an argument and prints its name.
    EXPECT_EQ(ZEB::FormatString("in %1").arg(Unit("µg/s")).str(), "in µg/s");
}

TEST_F(UnitTableReading, ReadsAnotherDefinitionText)
{
    UnitList &list = UnitList::instance();
    // Definitions here are separated by ';'. Each one names a base and then an operator, a factor
    // and a unit name. With the flag true the table is cleared first, so m becomes id 0 and is the
    // base of cm.
    ASSERT_TRUE(list.read(";m * 100 cm;", true));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->name, "m");
    EXPECT_EQ(list[1]->name, "cm");
    EXPECT_EQ(list[1]->base_id, 0u);
    EXPECT_EQ(Unit("cm").id, 1u);

    // appending numbers on; a name ending the line defines nothing; an incomplete triple ends the line
    std::istringstream more("K - 273.15 C\nlonely\n\ns * x h + 1\nPa / 1000 kPa ignored\n");
    ASSERT_TRUE(list.read(more, false));
    std::vector<std::string> names;
    for (const UnitData *u : list)
        names.push_back(u->name + "@" + std::to_string(u->id) + "/" + std::to_string(u->base_id));
    EXPECT_EQ(names, (std::vector<std::string>{ "m@0/0", "cm@1/0", "K@2/2", "C@3/2", "s@4/4", "Pa@5/5", "kPa@6/5" }));
    // C was defined as K minus 273.15, so converting back adds it: 20 C gives 293.15 K.
    EXPECT_NEAR(converted("C", "K", 20), 293.15, 1e-12);
    // kPa was defined as Pa divided by 1000: 2500 Pa gives 2.5 kPa.
    EXPECT_NEAR(converted("Pa", "kPa", 2500), 2.5, 1e-12);
}

TEST_F(UnitTableReading, DuplicateNamesAndFailedStreams)
{
    UnitList &list = UnitList::instance();
    // The duplicate cm throws, and m, cm and s read before it are kept.
    ZEB::Exception ex = catchException([&] { list.read("m * 100 cm\ns * 1 cm\n", true); });
    EXPECT_EQ(ex.what(), std::string("Duplicate unit 'cm' defined."));
    EXPECT_EQ(ex.location(), "[UnitList::read]");
    EXPECT_EQ(list.size(), 3u) << "units read before the duplicate stay";

    std::istringstream failed;
    failed.setstate(std::ios_base::failbit);
    // A failed stream or a missing file returns false without clearing, so the three entries
    // survive.
    EXPECT_FALSE(list.read(failed, true));
    EXPECT_EQ(list.size(), 3u) << "a failed stream empties nothing";
    EXPECT_FALSE(list.read_file("/nonexistent/units.txt", true));
    EXPECT_EQ(list.size(), 3u);
    // Empty text returns false yet leaves the table empty, which the following write relies on.
    EXPECT_FALSE(list.read("", true));
    EXPECT_FALSE(list.write("/tmp/unused")) << "an empty table is not written";
}

TEST_F(UnitTableReading, WrittenTableReadsBackTheSame)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string file = tmp.filePath("units.txt").toStdString();
    UnitList &list = UnitList::instance();
    // The factors are compared below with a relative tolerance of 1e-6, so small differences after
    // going through the file still pass. Names, bases and operations must match exactly and in the
    // same order.
    ASSERT_TRUE(list.write(file));

    struct Row { std::string name; unsigned int base, op; double factor; };
    std::vector<Row> before;
    for (const UnitData *u : list)
        before.push_back({ u->name, u->base_id, u->operation, u->factor });

    // read_file with clearing replaces the default table with the file contents, and TearDown
    // reloads the default table afterwards.
    ASSERT_TRUE(list.read_file(file, true));
    ASSERT_EQ(list.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const UnitData *u = list[i];
        EXPECT_EQ(u->name, before[i].name);
        EXPECT_EQ(u->base_id, before[i].base);
        EXPECT_EQ(u->operation, before[i].op) << u->name;
        EXPECT_NEAR(u->factor, before[i].factor, 1e-6 * std::fabs(before[i].factor)) << u->name;
    }
}
