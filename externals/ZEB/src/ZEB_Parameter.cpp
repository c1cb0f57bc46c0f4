/*
 * Holds a named value together with the unit it was given in. The value is always stored converted
 * into that unit's base unit, and is converted back to the given unit only for text output and for
 * get_value(). The text read/write and set(text) go through UnitList conversion. The binary form
 * stores the base-unit value raw with the unit id. The range checks (checkedValue, test,
 * checkBound) compare values that are first brought into one common unit, and report failures by
 * throwing Exception with a message built from the shared range templates below.
 */
#include "ZEB_Parameter.h"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"
#include "ZEB_StreamNumber.h"
#include "ZEB_UnitList.h"

namespace ZEB {

Parameter::Parameter(const std::string & paramName, double paramValue, Unit unit) :
    name(paramName), value(paramValue), IO_unit(unit)
{
    // Unit id 0 is the undefined unit: it has no base unit to convert into, so the value is kept
    // exactly as given.
    if (IO_unit.id != 0)
        UnitList::instance().convert(IO_unit, Unit(IO_unit.base_id()), value);
}

Parameter::Parameter(const std::string & paramName, double paramValue, const std::string & unitName) :
    Parameter(paramName, paramValue, Unit(unitName))
{
}

bool Parameter::set(double paramValue, Unit unit, std::string * errmsg) {
    // The unit and the raw value are stored before converting, so when convert throws, the
    // parameter keeps the unconverted value with the new unit.
    IO_unit = unit;
    value = paramValue;
    try {
        double v = paramValue;
        // Converts a copy; value is overwritten only after the conversion has succeeded.
        UnitList::instance().convert(unit, Unit(unit.base_id()), v);
        value = v;
    }
    catch (Exception & ex) {
        if (errmsg != nullptr)
            *errmsg = ex.what();
        return false;
    }
    return true;
}

bool Parameter::set(const std::string & paramName, double paramValue, Unit unit, std::string * errmsg) {
    name = paramName;
    return set(paramValue, unit, errmsg);
}

void Parameter::set(const std::string & paramName, double paramValue) {
    name = paramName;
    value = paramValue;
    // A default Unit has id 0, so later conversions and output treat the value as unitless.
    IO_unit = Unit();
}

bool Parameter::set(const std::string & paramName, const std::string & text, std::string * errmsg) {
    std::istringstream in(text);
    std::string unitName;
    read_number_word(in, value);
    in >> unitName;
    // Fails when the number or the unit word is missing, e.g. "12" alone. A number with a unit
    // that cannot be converted passes here and fails in the set() below.
    if (!in || unitName.empty()) {
        if (errmsg != nullptr)
            *errmsg = FormatString("Error reading parameter from string '%1'.").arg(text).str();
        return false;
    }
    // The unit is resolved from its name and the number is converted into the base unit as in the
    // other set() overloads.
    return set(paramName, value, Unit(unitName), errmsg);
}

void Parameter::clear() {
    name.clear();
    value = 0;
    IO_unit = Unit();
}

void Parameter::read(std::istream & in, bool noName) {
    std::string readName, equals, unitName;
    double readValue;
    if (!noName)
        in >> readName >> equals;
    read_number_word(in, readValue);
    in >> unitName;
    if (!in)
        throw Exception("Error reading parameter.", "[Parameter::read]");
    std::string message;
    // Conversion errors from set() are rethrown with this function's id.
    if (!set(readValue, Unit(unitName), &message))
        throw Exception(message, "[Parameter::read]");
    if (!noName)
        name = readName;
}

void Parameter::write(std::ostream & out, unsigned int indent, unsigned int paramWidth, bool writeName) const {
    double v = value;
    // Converts the stored base value back into IO_unit, so the text written here reads back to the
    // same parameter through read().
    UnitList::instance().convert(Unit(IO_unit.base_id()), IO_unit, v);
    out << std::string(indent, ' ');
    if (!name.empty() && writeName)
        out << std::left << std::setw(static_cast<int>(paramWidth)) << name << " = ";
    out << v << " " << IO_unit.name() << std::endl;
}

std::string Parameter::toString(bool withoutName) const {
    return toString(IO_unit, withoutName);
}

std::string Parameter::toString(const Unit & unit, bool withoutName) const {
    std::ostringstream out;
    if (!withoutName)
        out << name << " = ";
    // get_value() throws when the unit cannot take the base unit's values, so toString() with a
    // foreign unit throws too.
    out << get_value(unit) << " " << unit.name();
    return out.str();
}

void Parameter::writeBinary(std::ostream & out) const {
    int32_t nameLength = static_cast<int32_t>(name.size());
    out.write(reinterpret_cast<const char *>(&nameLength), sizeof(nameLength));
    out.write(name.data(), nameLength);
    // Writes the base-unit value, not the value in IO_unit as the text form does; the unit id
    // tells readers which unit to present it in.
    out.write(reinterpret_cast<const char *>(&value), sizeof(value));
    uint32_t unitId = IO_unit.id;
    out.write(reinterpret_cast<const char *>(&unitId), sizeof(unitId));
}

void Parameter::readBinary(std::istream & in) {
    const char * const FUNC_ID = "[Parameter::readBinary]";
    int32_t nameLength = 0;
    if (!in.read(reinterpret_cast<char *>(&nameLength), sizeof(nameLength)) || nameLength < 0)
        throw Exception("Error reading name size.", FUNC_ID);
    // The length comes from the file: read in pieces so that a damaged length
    // ends at the end of the stream instead of allocating its full size up front.
    std::string readName;
    char buffer[4096];
    for (int32_t remaining = nameLength; remaining > 0; ) {
        std::streamsize chunk = std::min<std::streamsize>(remaining, sizeof(buffer));
        if (!in.read(buffer, chunk))
            throw Exception("Error reading name.", FUNC_ID);
        readName.append(buffer, static_cast<std::size_t>(chunk));
        remaining -= static_cast<int32_t>(chunk);
    }
    // Anything from the first NUL byte on is dropped from the name.
    readName = readName.substr(0, readName.find('\0'));
    double readValue = 0;
    uint32_t unitId = 0;
    if (!in.read(reinterpret_cast<char *>(&readValue), sizeof(readValue))
        || !in.read(reinterpret_cast<char *>(&unitId), sizeof(unitId)))
    {
        throw Exception("Error reading value and unit.", FUNC_ID);
    }
    // Members are assigned only after every read has succeeded, which keeps the parameter
    // unchanged when an exception is thrown above.
    Unit unit;
    unit.set(unitId);
    name = readName;
    value = readValue;
    IO_unit = unit;
}

double Parameter::get_value(Unit unit) const {
    double v = value;
    try {
        UnitList::instance().convert(Unit(IO_unit.base_id()), unit, v);
    }
    catch (Exception & ex) {
        // The original exception is wrapped and the parameter name is added, so callers see which
        // parameter failed.
        throw Exception(ex, FormatString("Error converting unit in parameter '%1'.").arg(name), "[Parameter::get_value]");
    }
    return v;
}

double Parameter::get_value_or_default(Unit unit, double defaultValue) const {
    // An empty name marks a parameter that was never given.
    if (name.empty())
        return defaultValue;
    return get_value(unit);
}

Unit Parameter::unit() const {
    return Unit(IO_unit.base_id());
}

namespace {

// Comparisons with NaN count as not met.
bool compare(double a, double b, Parameter::oper_t op) {
    switch (op) {
        case Parameter::LESS:             return a < b;
        case Parameter::LESS_OR_EQUAL:    return a <= b;
        case Parameter::GREATER_OR_EQUAL: return a >= b;
        case Parameter::GREATER:          return a > b;
    }
    // Reached only for values outside the enumeration; such a comparison counts as met.
    return true;
}

const char * rangeMessage(Parameter::oper_t op) {
    switch (op) {
        case Parameter::LESS:             return "Parameter '%1' out of range (must be < %2 %3).";
        case Parameter::LESS_OR_EQUAL:    return "Parameter '%1' out of range (must be <= %2 %3).";
        case Parameter::GREATER_OR_EQUAL: return "Parameter '%1' out of range (must be >= %2 %3).";
        case Parameter::GREATER:          return "Parameter '%1' out of range (must be > %2 %3).";
    }
    return "";
}

} // namespace

// Checks run in a fixed order: name present, name matching, unit defined, both unit names known,
// both of one base, conversion possible, then the lower and upper bounds. The first failing check
// throws.
double Parameter::checkedValue(const std::string & expectedName, const std::string & targetUnit, const std::string & limitUnit,
                               double minVal, bool isGreaterEqual, double maxVal, bool isLessEqual,
                               const char * errmsg) const
{
    const char * const FUNC_ID = "[Parameter::checkedValue]";
    if (name.empty())
        throw Exception(FormatString("Parameter '%1' is missing/undefined.").arg(expectedName), FUNC_ID);
    if (name != expectedName)
        throw Exception(FormatString("Parameter '%1' has invalid name (got '%2').").arg(expectedName).arg(name), FUNC_ID);
    // The optional extra text is appended on its own line to the messages that follow.
    std::string note = errmsg != nullptr ? "\n" + std::string(errmsg) : std::string();
    if (IO_unit.id == 0)
        throw Exception(FormatString("Undefined unit in parameter '%1'.%2").arg(name).arg(note), FUNC_ID);

    Unit target, limit;
    try {
        target = Unit(targetUnit);
    }
    catch (...) {
        throw Exception(FormatString("Invalid target unit '%1'.").arg(targetUnit), FUNC_ID);
    }
    try {
        limit = Unit(limitUnit);
    }
    catch (...) {
        throw Exception(FormatString("Invalid unit for limits '%1'.").arg(limitUnit), FUNC_ID);
    }
    // Both units must share a base, because the bounds are tested in limitUnit while the result is
    // returned in targetUnit.
    if (target.base_id() != limit.base_id())
        throw Exception(FormatString("Incompatible target unit '%1' and limit unit '%2'.").arg(targetUnit).arg(limitUnit), FUNC_ID);

    double inLimitUnit = value;
    double inTargetUnit = value;
    try {
        // Two conversions from the same base value. For example, a stored 0.5 with limits in a
        // unit 100 times smaller than the base and a target 1000 times smaller gives 50 for the
        // range test and 500 as the result.
        UnitList::instance().convert(Unit(IO_unit.base_id()), limit, inLimitUnit);
        UnitList::instance().convert(Unit(IO_unit.base_id()), target, inTargetUnit);
    }
    catch (...) {
        throw Exception(FormatString("Mismatching units in parameter '%1', cannot convert from unit '%2' to '%3'.%4")
                        .arg(name).arg(IO_unit.name()).arg(targetUnit).arg(note), FUNC_ID);
    }

    oper_t lower = isGreaterEqual ? GREATER_OR_EQUAL : GREATER;
    // A NaN value makes compare() false and therefore fails the lower bound.
    if (!compare(inLimitUnit, minVal, lower))
        throw Exception(FormatString(std::string(rangeMessage(lower)) + "%4").arg(name).arg(minVal).arg(limitUnit).arg(note), FUNC_ID);
    oper_t upper = isLessEqual ? LESS_OR_EQUAL : LESS;
    if (!compare(inLimitUnit, maxVal, upper))
        throw Exception(FormatString(std::string(rangeMessage(upper)) + "%4").arg(name).arg(maxVal).arg(limitUnit).arg(note), FUNC_ID);
    return inTargetUnit;
}

void Parameter::test(const Parameter & limit, oper_t op) const {
    // Both values are already in base units, so they are compared directly. An operator outside
    // the enumeration is not checked at all.
    if (op > GREATER || compare(value, limit.value, op))
        return;
    // The limit is reported in its own IO_unit so the message shows the bound as it was given.
    throw Exception(FormatString(rangeMessage(op)).arg(name).arg(limit.get_value(limit.IO_unit)).arg(limit.IO_unit), "[Parameter::test]");
}

void Parameter::checkBound(const Parameter & limit, oper_t op, const char * functionId) const {
    // The names must match, so a parameter can only be checked against the limit written for it;
    // an empty name counts as missing.
    if (name.empty() || name != limit.name)
        throw Exception(limit.name + " is required", functionId);
    // Comparing base ids keeps test() from comparing numbers of different quantities.
    if (IO_unit.base_id() != limit.IO_unit.base_id())
        throw Exception("Invalid or unrecognized unit in parameter '" + limit.name + "' (must be convertible into "
                        + limit.unit().name() + ")", functionId);
    test(limit, op);
}

void Parameter::checkIfValueIsLowerBound(const Parameter & limit, bool allowEqual) const {
    // LESS means this value must be below the limit, or equal to it with allowEqual.
    checkBound(limit, allowEqual ? LESS_OR_EQUAL : LESS, "[Parameter::checkIfValueIsLowerBound]");
}

void Parameter::checkIfValueIsUpperBound(const Parameter & limit, bool allowEqual) const {
    // GREATER means this value must be above the limit, or equal to it with allowEqual.
    checkBound(limit, allowEqual ? GREATER_OR_EQUAL : GREATER, "[Parameter::checkIfValueIsUpperBound]");
}

} // namespace ZEB
