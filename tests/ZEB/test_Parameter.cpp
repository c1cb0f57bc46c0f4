/*
 * Checks Parameter, a named value stored in base units together with IO_unit, the unit it is read
 * and written in. It covers construction, text and binary input and output, value conversion and
 * range checks. Reads and sets convert from the given unit to the base unit, and writers and
 * getters convert back. Failing reads are expected to leave the old name in place. Errors arrive
 * as ZEB::Exception and are caught with catchException so that message and location can be
 * compared.
 */
#include <gtest/gtest.h>

#include "ExceptionHelpers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "ZEB_Exception.h"
#include "ZEB_Parameter.h"

using ZEB::Parameter;
using ZEB::Unit;

namespace {


// The tolerance scales with the value, at least 1e-12, e.g. about 2.9e-10 for 293.15, so large
// values are not held to an absolute bound.
void expectParameter(const Parameter &p, const std::string &name, double value, const char *unit)
{
    EXPECT_EQ(p.name, name);
    EXPECT_NEAR(p.value, value, 1e-12 * std::max(1.0, std::fabs(value)));
    EXPECT_EQ(p.IO_unit.name(), unit);
}

// Builds a binary record in native byte order: four-byte name length, the name bytes, the
// eight-byte value and the four-byte unit id. The length is passed apart from the bytes so that
// damaged records can be built.
std::string binaryRecord(int32_t nameLength, const std::string &nameBytes, double value, uint32_t unitId)
{
    std::string s(reinterpret_cast<const char *>(&nameLength), sizeof(nameLength));
    s += nameBytes;
    s.append(reinterpret_cast<const char *>(&value), sizeof(value));
    s.append(reinterpret_cast<const char *>(&unitId), sizeof(unitId));
    return s;
}

} // namespace

TEST(Parameter, ConstructionAndTextForms)
{
    const Parameter empty;
    expectParameter(empty, "", 0, "undefined");

    const Parameter width("Width", 240, Unit("mm"));
    // 240 mm is stored as 0.24 in metres, while mm stays the unit for text output.
    expectParameter(width, "Width", 0.24, "mm");
    EXPECT_EQ(width.toString(false), "Width = 240 mm");
    EXPECT_EQ(width.toString(true), "240 mm");
    // toString with a unit converts on the way out: 0.24 m is 24 cm.
    EXPECT_EQ(width.toString(Unit("cm"), true), "24 cm");
    EXPECT_EQ(width.toString(Unit("m"), false), "Width = 0.24 m");
    EXPECT_NEAR(width.get_value(Unit("m")), 0.24, 1e-15);
    EXPECT_EQ(width.unit().name(), "m");

    // Temperatures are stored in kelvin: 20 C becomes 293.15.
    expectParameter(Parameter("T", 20, "C"), "T", 293.15, "C");
    // without a name the text form still begins with " = "
    EXPECT_EQ(Parameter("", 1.5, "h").toString(false), " = 1.5 h");
    // a value without unit is stored as it is
    Parameter plain;
    plain.set("Count", 7.0);
    expectParameter(plain, "Count", 7, "undefined");

    plain.clear();
    expectParameter(plain, "", 0, "undefined");
}

TEST(Parameter, ReadFromText)
{
    Parameter p;
    std::istringstream noName("20 C");
    p.name = "keep";
    // With the flag set, only value and unit are read and the old name stays.
    p.read(noName, true);
    expectParameter(p, "keep", 293.15, "C");
    EXPECT_NEAR(p.get_value(Unit("C")), 20, 1e-12);

    // Both '=' and ':' separate name from value, and each read takes one line.
    std::istringstream line("Lambda = 0.04 W/mK\nRho : 1.2e3 kg/m3");
    p.read(line);
    expectParameter(p, "Lambda", 0.04, "W/mK");
    p.read(line);
    expectParameter(p, "Rho", 1200, "kg/m3");

    // An unknown unit fails in Unit's constructor and keeps that location; other failures report
    // under Parameter::read.
    const struct { const char *text; bool noName; const char *what, *location; } errors[] = {
        { "Lambda = abc W/mK", false, "Error reading parameter.", "[Parameter::read]" },
        { "Lambda = 0.04", false, "Error reading parameter.", "[Parameter::read]" },
        { "", true, "Error reading parameter.", "[Parameter::read]" },
        { "Lambda = 0.04 W/mKK", false, "Unit 'W/mKK' not found.", "[Unit::Unit]" },
        { "51 log(kg/m3)", true, "Exponent too large in power function, exponent = 51", "[Parameter::read]" },
    };
    for (const auto &e : errors) {
        std::istringstream in(e.text);
        Parameter q("Old", 1, "m");
        ZEB::Exception ex = catchException([&] { q.read(in, e.noName); });
        EXPECT_EQ(ex.what(), std::string(e.what)) << e.text;
        EXPECT_EQ(ex.location(), e.location) << e.text;
        EXPECT_EQ(q.name, "Old") << "the name is replaced only after a successful read";
    }
}

TEST(Parameter, WriteToStream)
{
    std::ostringstream out;
    Parameter("Lambda", 0.04, "W/mK").write(out, 2, 10, true);
    Parameter("T", 20, "C").write(out, 0, 0, false);
    Parameter("", 5, "cm").write(out, 1, 10, true);
    // Indent 2 and name width 10 give two blanks, 'Lambda' padded to ten columns and ' = '. With
    // an empty name only value and unit are written, even when names are asked for, unlike
    // toString.
    EXPECT_EQ(out.str(), "  Lambda     = 0.04 W/mK\n20 C\n 5 cm\n");

    // what write() produces, read() takes back
    std::stringstream roundTrip;
    Parameter("Rho", 1.25, "g/cm3").write(roundTrip, 4, 12, true);
    Parameter back;
    back.read(roundTrip);
    // 1.25 g/cm3 is 1250 kg/m3 in base units; the read restores g/cm3 as the output unit.
    expectParameter(back, "Rho", 1250, "g/cm3");

    std::ostringstream failing;
    Parameter broken("X", 1, "s");
    // A negative value with a square root unit makes the conversion in write fail; the unit
    // table's exception passes through without a wrapping message.
    broken.value = -1;
    broken.IO_unit = Unit("sqrt(s)");
    ZEB::Exception ex = catchException([&] { broken.write(failing); });
    EXPECT_EQ(ex.m_msgStack.size(), 1u) << "the unit table's own exception";
    EXPECT_EQ(ex.location(), "[UnitList::convert_special]");
}

TEST(Parameter, SetFromValuesAndText)
{
    Parameter p;
    std::string err;
    EXPECT_TRUE(p.set("T", "20 C", &err));
    expectParameter(p, "T", 293.15, "C");
    EXPECT_TRUE(p.set("L", "+0.5 dm", &err));
    expectParameter(p, "L", 0.05, "dm");

    // failures keep name and unit; the number read (or 0) stays in the value field
    const struct { const char *text; double value; } bad[] = {
        { "20", 20 },
        { "abc C", 0 },
        { "", 0 },
    };
    // Each failing text is tried with and without an error string, so a null pointer is accepted.
    for (const auto &b : bad) {
        Parameter q("Old", 1, "m");
        err.clear();
        EXPECT_FALSE(q.set("New", b.text, &err)) << b.text;
        EXPECT_EQ(err, "Error reading parameter from string '" + std::string(b.text) + "'.");
        expectParameter(q, "Old", b.value, "m");
        EXPECT_FALSE(q.set("New", b.text, nullptr));
    }
    // An unknown unit throws instead of returning false.
    ZEB::Exception ex = catchException([&] { p.set("T", "20 Celsius", &err); });
    EXPECT_EQ(ex.what(), std::string("Unit 'Celsius' not found."));

    // a failed conversion keeps the new unit with the unconverted value
    err.clear();
    // The exponent message goes to err instead of being thrown.
    EXPECT_FALSE(p.set(60, Unit("log(kg/m3)"), &err));
    expectParameter(p, "L", 60, "log(kg/m3)");
    EXPECT_EQ(err, "Exponent too large in power function, exponent = 60");
    // This overload also replaces the name, and 3 cm is stored as 0.03.
    EXPECT_TRUE(p.set("W", 3, Unit("cm"), nullptr));
    expectParameter(p, "W", 0.03, "cm");
}

TEST(Parameter, ValueQueries)
{
    const Parameter width("Width", 240, Unit("mm"));
    ZEB::Exception ex = catchException([&] { width.get_value(Unit("s")); });
    // The unit conversion's own message is first on the stack, and the parameter's message is
    // added on top.
    ASSERT_EQ(ex.m_msgStack.size(), 2u);
    EXPECT_EQ(ex.m_msgStack[0].m_what, "Can't relate unit [m] to [s]!");
    EXPECT_EQ(ex.what(), std::string("Error converting unit in parameter 'Width'."));
    EXPECT_EQ(ex.location(), "[Parameter::get_value]");

    Parameter empty;
    empty.value = 5;
    // A parameter with an undefined unit yields the default even though its value is set.
    EXPECT_EQ(empty.get_value_or_default(Unit("s"), 42), 42);
    EXPECT_NEAR(width.get_value_or_default(Unit("cm"), 42), 24, 1e-12);
}

TEST(Parameter, CheckedValue)
{
    const Parameter width("Width", 240, Unit("mm"));
    // Arguments are name, target unit, limit unit, lower bound, whether it is inclusive, upper
    // bound, whether it is inclusive, and a note. The bounds are in the limit unit and the result
    // is in the target unit, so exact bounds of 0.24 m pass when inclusive and return 24 cm.
    EXPECT_NEAR(width.checkedValue("Width", "m", "mm", 0, false, 1000, true, nullptr), 0.24, 1e-15);
    EXPECT_NEAR(width.checkedValue("Width", "cm", "m", 0.24, true, 0.24, true, nullptr), 24, 1e-12);

    Parameter zero("Width", 0, Unit("mm"));
    Parameter noUnit;
    noUnit.set("Width", 3.0);
    Parameter nan("Width", std::numeric_limits<double>::quiet_NaN(), Unit("mm"));
    const struct { Parameter p; const char *name, *target, *limit; double lo; bool ge; double hi; bool le;
                   // Each case fails a different check; a note is appended after a newline, and a
                   // NaN value is expected to fail the lower bound.
                   const char *note, *what; } cases[] = {
        { Parameter(), "Width", "m", "mm", 0, true, 1, true, nullptr, "Parameter 'Width' is missing/undefined." },
        { width, "Height", "m", "mm", 0, true, 1, true, nullptr, "Parameter 'Height' has invalid name (got 'Width')." },
        { noUnit, "Width", "m", "mm", 0, true, 1, true, "see manual", "Undefined unit in parameter 'Width'.\nsee manual" },
        { width, "Width", "yard", "mm", 0, true, 1, true, nullptr, "Invalid target unit 'yard'." },
        { width, "Width", "m", "inch", 0, true, 1, true, nullptr, "Invalid unit for limits 'inch'." },
        { width, "Width", "m", "s", 0, true, 1, true, nullptr, "Incompatible target unit 'm' and limit unit 's'." },
        { width, "Width", "s", "h", 0, true, 1, true, "x", "Mismatching units in parameter 'Width', cannot convert from unit 'mm' to 's'.\nx" },
        { zero, "Width", "m", "mm", 0, false, 1000, true, nullptr, "Parameter 'Width' out of range (must be > 0 mm)." },
        { width, "Width", "m", "mm", 250, true, 1000, true, nullptr, "Parameter 'Width' out of range (must be >= 250 mm)." },
        { width, "Width", "m", "cm", 0, true, 24, false, "n", "Parameter 'Width' out of range (must be < 24 cm).\nn" },
        { width, "Width", "m", "mm", 0, true, 239.5, true, nullptr, "Parameter 'Width' out of range (must be <= 239.5 mm)." },
        { nan, "Width", "m", "mm", 0, true, 1000, true, nullptr, "Parameter 'Width' out of range (must be >= 0 mm)." },
    };
    for (const auto &c : cases) {
        ZEB::Exception ex = catchException([&] {
            c.p.checkedValue(c.name, c.target, c.limit, c.lo, c.ge, c.hi, c.le, c.note);
        });
        EXPECT_EQ(ex.what(), std::string(c.what));
        EXPECT_EQ(ex.location(), "[Parameter::checkedValue]");
    }
}

TEST(Parameter, BoundChecks)
{
    const Parameter t("T", 20, "C");
    const Parameter limit("T", 300, "K");
    // test() compares the values in base units: 293.15 K against 300 K
    EXPECT_NO_THROW(t.test(limit, Parameter::LESS));
    EXPECT_NO_THROW(t.test(limit, Parameter::LESS_OR_EQUAL));
    EXPECT_NO_THROW(t.test(t, Parameter::GREATER_OR_EQUAL));
    // The message shows the limit in its own unit, 300 K, not in the parameter's unit.
    ZEB::Exception ex = catchException([&] { t.test(limit, Parameter::GREATER); });
    EXPECT_EQ(ex.what(), std::string("Parameter 'T' out of range (must be > 300 K)."));
    EXPECT_EQ(ex.location(), "[Parameter::test]");
    ex = catchException([&] { t.test(Parameter("T", 10, "C"), Parameter::LESS_OR_EQUAL); });
    EXPECT_EQ(ex.what(), std::string("Parameter 'T' out of range (must be <= 10 C)."));

    // checkIfValueIsLowerBound passes when the value lies below the limit, and the flag admits
    // equality; a failure reports through Parameter::test.
    EXPECT_NO_THROW(t.checkIfValueIsLowerBound(limit, false));
    EXPECT_NO_THROW(t.checkIfValueIsLowerBound(t, true));
    EXPECT_NO_THROW(limit.checkIfValueIsUpperBound(t, false));
    ex = catchException([&] { t.checkIfValueIsLowerBound(t, false); });
    EXPECT_EQ(ex.what(), std::string("Parameter 'T' out of range (must be < 20 C)."));
    EXPECT_EQ(ex.location(), "[Parameter::test]");
    // 0 C lies below 20 C, yet the call fails with 'Tmax is required', so a limit given as 0 is
    // reported by name instead of being compared.
    ex = catchException([&] { t.checkIfValueIsUpperBound(Parameter("Tmax", 0, "C"), true); });
    EXPECT_EQ(ex.what(), std::string("Tmax is required"));
    EXPECT_EQ(ex.location(), "[Parameter::checkIfValueIsUpperBound]");
    // A limit in a unit that cannot be related to the value's unit raises its own message.
    ex = catchException([&] { t.checkIfValueIsLowerBound(Parameter("T", 1, "m"), true); });
    EXPECT_EQ(ex.what(), std::string("Invalid or unrecognized unit in parameter 'T' (must be convertible into m)"));
    EXPECT_EQ(ex.location(), "[Parameter::checkIfValueIsLowerBound]");
}

TEST(Parameter, BinaryRoundTrip)
{
    const Parameter cases[] = {
        Parameter("Lambda", 0.04, "W/mK"),
        Parameter("", 20, "C"),
        Parameter(),
        Parameter("Wert mit Ümlaut", -1e-300, "µg/m3"),
    };
    for (const Parameter &p : cases) {
        std::stringstream s;
        p.writeBinary(s);
        // The record holds 4 bytes of name length, 8 of value and 4 of unit id, plus the name
        // bytes.
        EXPECT_EQ(s.str().size(), 16 + p.name.size());
        Parameter q("junk", 1, "h");
        q.readBinary(s);
        EXPECT_EQ(q.name, p.name);
        EXPECT_EQ(q.value, p.value);
        EXPECT_EQ(q.IO_unit.id, p.IO_unit.id);
    }
    // a name is taken up to its first zero byte
    std::istringstream zero(binaryRecord(5, std::string("ab\0cd", 5), 1.5, 2));
    Parameter p;
    p.readBinary(zero);
    // The record's unit id 2 comes back as mm.
    expectParameter(p, "ab", 1.5, "mm");
}

TEST(Parameter, DamagedBinaryRecordsAreRefused)
{
    const std::string good = binaryRecord(3, "abc", 2.0, 1);
    const struct { std::string bytes; const char *what, *location; } cases[] = {
        { "", "Error reading name size.", "[Parameter::readBinary]" },
        { good.substr(0, 2), "Error reading name size.", "[Parameter::readBinary]" },
        { binaryRecord(-1, "", 2.0, 1), "Error reading name size.", "[Parameter::readBinary]" },
        // a length far beyond the data must end at the end of the stream, not allocate 2 GB
        { binaryRecord(0x7fffffff, "abc", 2.0, 1), "Error reading name.", "[Parameter::readBinary]" },
        { good.substr(0, 5), "Error reading name.", "[Parameter::readBinary]" },
        { good.substr(0, 10), "Error reading value and unit.", "[Parameter::readBinary]" },
        { good.substr(0, good.size() - 1), "Error reading value and unit.", "[Parameter::readBinary]" },
        { binaryRecord(0, "", 2.0, 264), "Unit index 264 out of range 0..263.", "[Unit::set]" },
    };
    for (const auto &c : cases) {
        std::istringstream in(c.bytes);
        Parameter p("Keep", 3, "cm");
        ZEB::Exception ex = catchException([&] { p.readBinary(in); });
        EXPECT_EQ(ex.what(), std::string(c.what)) << c.bytes.size();
        EXPECT_EQ(ex.location(), c.location);
        // Every refused record leaves the parameter as it was, including a unit id of 264 beyond
        // the table's range of 0 to 263.
        expectParameter(p, "Keep", 0.03, "cm");
    }
}
