/*
 * Holds the process-wide unit table: UnitData entries, each with a name, the id of its base unit,
 * and an operation and factor that take a base value to a value in that unit. The table is read
 * from lines of the form "base op factor name op factor name ..." (';' also ends a line), first
 * from DEFAULT_UNITS when the singleton is built; later it can be replaced or extended from files
 * and written back in the same layout. Name lookups pass through DEPRECATED_LIST. relate_units()
 * merges the source's and the target's relation to their common base into one factor and
 * operation, which convert() applies. Square-root and logarithm units take the OP_SPECIAL path
 * through the base value in convert_special().
 */
#include "ZEB_UnitList.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "ZEB_Exception.h"
#include "ZEB_FileUtils.h"
#include "ZEB_FormatString.h"
#include "ZEB_StreamNumber.h"
#include "ZEB_math.h"

namespace ZEB {

// Maps old spellings to names in the table; retrieve(name) applies it once before searching.
std::map<std::string, std::string> DEPRECATED_LIST;

namespace {

// An unrecognised operator character still defines a unit, with OP_NONE.
unsigned int operationCode(char op) {
    switch (op) {
        case '+': return UnitData::OP_ADD;
        case '-': return UnitData::OP_SUBTRACT;
        case '*': return UnitData::OP_MULTIPLY;
        case '/': return UnitData::OP_DIVIDE;
        case '%': return UnitData::OP_SPECIAL;
        default: return UnitData::OP_NONE;
    }
}

// Each text is two characters wide including the blank; "| " stands for OP_NONE and any unknown
// code.
const char * operationText(unsigned int operation) {
    switch (operation) {
        case UnitData::OP_ADD:      return "+ ";
        case UnitData::OP_SUBTRACT: return "- ";
        case UnitData::OP_MULTIPLY: return "* ";
        case UnitData::OP_DIVIDE:   return "/ ";
        case UnitData::OP_SPECIAL:  return "% ";
        default: return "| ";
    }
}

bool endsWith(const std::string & text, const char * suffix) {
    std::string s(suffix);
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

std::string relationText(const UnitData * source, const UnitData * target) {
    return "(tried to convert [" + source->name + "] to [" + target->name + "] )!";
}

} // namespace


// Function-local static, so the table, including the default units, is built on the first call.
UnitList & UnitList::instance() {
    static UnitList list;
    return list;
}

UnitList::UnitList() {
    read_default();
    DEPRECATED_LIST.clear();
    DEPRECATED_LIST["l/m2s"] = "L/m2s";
    DEPRECATED_LIST["l/m2h"] = "L/m2h";
    DEPRECATED_LIST["l/m2d"] = "L/m2d";
    DEPRECATED_LIST["l/m3s"] = "L/m3s";
    DEPRECATED_LIST["l/m3h"] = "L/m3h";
}

const UnitData * UnitList::retrieve(const std::string & name) const {
    auto deprecated = DEPRECATED_LIST.find(name);
    // Example: "l/m2h" is searched as "L/m2h", so a mapped spelling is never found under itself.
    // The search is linear and returns the first unit with that name, or nullptr.
    const std::string & current = deprecated != DEPRECATED_LIST.end() ? deprecated->second : name;
    for (const UnitData * u : *this)
        if (u->name == current)
            return u;
    return nullptr;
}

// Unlike retrieve(name), which returns nullptr, an unknown id throws Exception.
const UnitData * UnitList::retrieve(unsigned int id) const {
    if (id >= size())
        throw Exception("[UnitList::retrieve]  Unit index " + std::to_string(id) + " out of range 0.."
                        + std::to_string(static_cast<long>(size()) - 1) + "!", "[UnitList::retrieve]");
    return (*this)[id];
}

void UnitList::relate_units(const UnitData * source, const UnitData * target, double & factor, unsigned int & operation) const {
    const char * const FUNC_ID = "[UnitList::relate_units]";
    // Equal units give factor 1 with OP_NONE, which convert() applies as no change.
    if (source == target || source->id == target->id) {
        factor = 1;
        operation = UnitData::OP_NONE;
        return;
    }
    if (source->base_id != target->base_id)
        throw Exception("Can't relate unit [" + source->name + "] to [" + target->name + "]!", FUNC_ID);
    unsigned int s = source->operation;
    unsigned int t = target->operation;
    // A special unit on either side leaves the work to convert_special(); the factor of 1 is not
    // used by convert().
    if (s == UnitData::OP_SPECIAL || t == UnitData::OP_SPECIAL) {
        factor = 1;
        operation = UnitData::OP_SPECIAL;
        return;
    }
    const std::string divByZero = "Div by zero! " + relationText(source, target);
    bool additiveSource = s == UnitData::OP_ADD || s == UnitData::OP_SUBTRACT;
    bool additiveTarget = t == UnitData::OP_ADD || t == UnitData::OP_SUBTRACT;

    // From a base unit the target's own relation applies directly: a subtracted factor becomes a
    // negative addend and a divisor becomes its reciprocal.
    if (s == UnitData::OP_NONE) {
        if (additiveTarget) {
            factor = t == UnitData::OP_ADD ? target->factor : -target->factor;
            operation = UnitData::OP_ADD;
        }
        else {
            if (t == UnitData::OP_DIVIDE && target->factor == 0)
                throw Exception(divByZero, FUNC_ID);
            factor = t == UnitData::OP_DIVIDE ? 1 / target->factor : target->factor;
            operation = UnitData::OP_MULTIPLY;
        }
        return;
    }
    if (additiveSource) {
        if (!additiveTarget && t != UnitData::OP_NONE)
            throw Exception("* and / operations not allowed when using + and - operations! " + relationText(source, target), FUNC_ID);
        // The source's relation is undone first (its addend negated), then the target's is
        // applied. For units read as "K - 273.15 C", converting C to K gives x = 273.15, so 20
        // becomes 293.15.
        double x = s == UnitData::OP_ADD ? -source->factor : source->factor;
        if (t == UnitData::OP_ADD)
            x += target->factor;
        else if (t == UnitData::OP_SUBTRACT)
            x -= target->factor;
        factor = x;
        operation = UnitData::OP_ADD;
        return;
    }
    if (additiveTarget)
        throw Exception("+ and - operations not allowed when using * and / operations! " + relationText(source, target), FUNC_ID);
    if (s == UnitData::OP_MULTIPLY && source->factor == 0)
        throw Exception(divByZero, FUNC_ID);
    // The source's factor is inverted, then the target's is applied. For units read as "m * 1000
    // mm / 1000 km", converting mm to km gives x = (1/1000) / 1000 = 1e-6.
    double x = s == UnitData::OP_MULTIPLY ? 1 / source->factor : source->factor;
    if (t == UnitData::OP_MULTIPLY)
        x *= target->factor;
    else if (t == UnitData::OP_DIVIDE) {
        if (target->factor == 0)
            throw Exception(divByZero, FUNC_ID);
        x /= target->factor;
    }
    factor = x;
    operation = UnitData::OP_MULTIPLY;
}

// relate_units() throws before value is touched, so on error value keeps its input; OP_NONE and
// unknown codes leave it unchanged.
void UnitList::convert(const UnitData * source, const UnitData * target, double & value) const {
    double factor;
    unsigned int operation;
    relate_units(source, target, factor, operation);
    switch (operation) {
        case UnitData::OP_ADD:      value += factor; break;
        case UnitData::OP_MULTIPLY: value *= factor; break;
        case UnitData::OP_SPECIAL:  convert_special(source, target, value); break;
        default: break;
    }
}

void UnitList::convert(Unit source, Unit target, double & value) const {
    convert(retrieve(source.id), retrieve(target.id), value);
}

void UnitList::convert_special(const UnitData * source, const UnitData * target, double & value) const {
    const char * const FUNC_ID = "[UnitList::convert_special]";
    // Values pass through the base unit: first from the source into the base, then from the base
    // into the target.
    const UnitData * base = retrieve(source->base_id);

    // into the base unit
    double v = value;
    // The formulas undo the special unit by name, e.g. 2 in "sqrt(h)" gives 2 * 2 * 3600 = 14400.
    // A special name not listed passes through unchanged. The log divisors match LOG_SCALES, so
    // the base value lies on the scale of "log(kg/m3)".
    if (source->operation == UnitData::OP_SPECIAL) {
        const std::string & n = source->name;
        if (n == "sqrt(s)")             v = v * v;
        else if (n == "sqrt(h)")        v = v * v * 3600;
        else if (n == "log(kg/m3)")     v = f_pow10(v);
        else if (n == "log(g/m3)")      v = f_pow10(v) / 1000;
        else if (n == "log(mg/m3)")     v = f_pow10(v) / 1e6;
        else if (n == "log(µg/m3)")     v = f_pow10(v) / 1e9;
    }
    else
        convert(source, base, v);

    // out of the base unit
    if (target->operation != UnitData::OP_SPECIAL) {
        // value is written only after every step has succeeded.
        convert(base, target, v);
        value = v;
        return;
    }
    const std::string & n = target->name;
    if (n == "sqrt(s)" || n == "sqrt(h)") {
        if (v < 0)
            throw Exception("Trying to take square root of negative number!", FUNC_ID);
        // Example: 14400 in the base gives sqrt(14400 / 3600) = 2 in "sqrt(h)", and 120 in
        // "sqrt(s)".
        value = n == "sqrt(s)" ? std::sqrt(v) : std::sqrt(v / 3600);
        return;
    }
    static const std::map<std::string, double> LOG_SCALES = {
        {"log(kg/m3)", 1}, {"log(g/m3)", 1e3}, {"log(mg/m3)", 1e6}, {"log(µg/m3)", 1e9}
    };
    auto logScale = LOG_SCALES.find(n);
    if (logScale == LOG_SCALES.end())
        return; // an unknown special unit keeps the value it came with
    if (v <= 0)
        throw Exception("Trying to take logarithm of zero or negative number!", FUNC_ID);
    // Example: 1 in "log(g/m3)" becomes 10 / 1000 = 0.01 in the base, and log10(1e6 * 0.01) = 4 in
    // "log(mg/m3)".
    value = f_log10(logScale->second * v);
}

// The result is derived by editing the name of the unit's base unit, so it is an integral of the
// base even for a scaled unit. Without any integral, the unit's own id comes back.
unsigned int UnitList::integralQuantity(const Unit & unit, bool spaceIntegral, bool timeIntegral) const {
    if (!spaceIntegral && !timeIntegral)
        return unit.id;
    const std::string & b = retrieve(unit.base_id())->name;
    const std::size_t len = b.size();
    bool perAreaOrVolumeTime = len > 4 && (endsWith(b, "/m2s") || endsWith(b, "/m3s"));
    std::string name;
    // A time integral alone drops the per-second part: "kg/m2s" gives "kg/m2", "kg/ms" gives
    // "kg/m", "kg/s" gives "kg", and "---" gives "s".
    if (!spaceIntegral) {
        if (perAreaOrVolumeTime || (len > 3 && endsWith(b, "/ms")))
            name = b.substr(0, len - 1);
        else if (len > 2 && endsWith(b, "/s"))
            name = b.substr(0, len - 2);
        else if (b == "---")
            name = "s";
    }
    else {
        // A space integral drops the per-area, per-volume or per-length part. It keeps "/s" unless
        // time is integrated too: "kg/m2s" gives "kg/s" or "kg", and "kg/m3" gives "kg" only
        // without the time integral.
        const std::string perTime = timeIntegral ? "" : "/s";
        if (perAreaOrVolumeTime)
            name = b.substr(0, len - 4) + perTime;
        else if (len >= 4 && endsWith(b, "/ms"))
            name = b.substr(0, len - 3) + perTime;
        else if (!timeIntegral && len >= 4 && (endsWith(b, "/m3") || endsWith(b, "/m2")))
            name = b.substr(0, len - 3);
    }
    if (name.empty())
        throw Exception(FormatString("Cannot obtain integral unit for base unit %1.").arg(b), "[UnitList::integralQuantity]");
    // The derived name must itself be in the table; otherwise Unit(name) throws.
    return Unit(name).id;
}

std::string UnitList::replaceUnitWithIntegralUnit(const std::string & text) const {
    const char * const FUNC_ID = "[UnitList::replaceUnitWithIntegralUnit]";
    // Unlike extract_unit(), this takes the first '[' and the first ']' and forms only the time
    // integral, e.g. "Flux [kg/m2s] sum" becomes "Flux [kg/m2] sum".
    std::size_t open = text.find('[');
    std::size_t close = text.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        throw Exception(FormatString("Malformed string '%1', expected [<unit>] within string.").arg(text), FUNC_ID);
    unsigned int id;
    try {
        id = integralQuantity(Unit(text.substr(open + 1, close - open - 1)), false, true);
    }
    catch (Exception & ex) {
        throw Exception(ex, FormatString("Unknown/invalid unit in string '%1', cannot determine time integral unit.").arg(text), FUNC_ID);
    }
    // substr(close) keeps the ']' and everything after it.
    return text.substr(0, open + 1) + retrieve(id)->name + text.substr(close);
}

bool UnitList::read_default() {
    return read(std::string(DEFAULT_UNITS), true);
}

// Returns true when the table holds any unit afterwards, which counts units kept when not
// overwriting.
bool UnitList::read(std::istream & in, bool overwrite) {
    if (!in)
        return false;
    if (overwrite)
        clear();
    // Duplicates are checked only among the names read in this call, not against units already in
    // the table.
    std::set<std::string> names;
    // Ids continue from the current count in reading order; retrieve(id) looks units up by
    // position.
    unsigned int nextId = static_cast<unsigned int>(size());
    auto append = [&](const std::string & name, unsigned int baseId, double factor, unsigned int operation) {
        if (!names.insert(name).second)
            throw Exception(FormatString("Duplicate unit '%1' defined.").arg(name), "[UnitList::read]");
        UnitData * u = new UnitData;
        u->id = nextId++;
        u->name = name;
        u->base_id = baseId;
        u->factor = factor;
        u->operation = operation;
        add(u);
    };

    std::string line;
    while (std::getline(in, line)) {
        std::istringstream lineStream(line);
        std::string baseName;
        // a name that ends the line without trailing blank defines nothing
        if (!(lineStream >> baseName) || lineStream.eof())
            continue;
        // A base unit gets its own id as base id, with factor 1; base_units() recognises it by id
        // == base_id.
        unsigned int baseId = nextId;
        append(baseName, baseId, 1, UnitData::OP_NONE);
        char op;
        double factor;
        std::string name;
        // The loop ends at the first triple that cannot be read completely, and the rest of the
        // line is ignored.
        while (lineStream >> op && read_number_word(lineStream, factor) && lineStream >> name)
            append(name, baseId, factor, operationCode(op));
    }
    return !empty();
}

bool UnitList::read(const std::string & text, bool overwrite) {
    std::string lines(text);
    // ';' works as a line end, so a whole table fits in one text. "m;" ends its line right after
    // the name and is skipped, while "m ;" defines m.
    std::replace(lines.begin(), lines.end(), ';', '\n');
    std::istringstream in(lines);
    return read(in, overwrite);
}

bool UnitList::read_file(const std::string & filename, bool overwrite) {
    std::ifstream in;
    open_ifstream(in, Path(filename));
    return read(in, overwrite);
}

// Writes the layout read() accepts: one line per base, its name padded to 10 columns, then "op
// factor name" triples padded to 20, each line ending in ';'. A line starts whenever the base id
// changes, so units must be grouped by base, as read() stores them; the first unit is taken as
// base 0.
bool UnitList::write(const std::string & filename) const {
    if (empty())
        return false;
    std::ofstream out;
    open_ofstream(out, Path(filename));
    const UnitData * first = (*this)[0];
    out << std::left << std::setw(10) << first->name << "   ";
    unsigned int currentBase = 0;
    for (std::size_t i = 1; i < size(); ++i) {
        const UnitData * u = (*this)[i];
        if (u->base_id != currentBase) {
            out << ";\n" << std::setw(10) << u->name << "   ";
            currentBase = u->base_id;
            continue;
        }
        std::ostringstream triple;
        triple << operationText(u->operation) << u->factor << " " << u->name << " ";
        out << std::setw(20) << triple.str();
    }
    out << ";\n";
    out.flush();
    return !out.fail();
}

void UnitList::all_units(std::vector<Unit> & units) const {
    units.clear();
    for (const UnitData * u : *this)
        if (u->name != "undefined")
            units.push_back(Unit(u->id));
}

bool UnitList::base_units(std::vector<Unit> & units) const {
    // An empty table returns false and leaves units untouched.
    if (empty())
        return false;
    units.clear();
    for (const UnitData * u : *this)
        if (u->id == u->base_id)
            units.push_back(Unit(u->id));
    return true;
}

bool UnitList::convertible_units(std::vector<Unit> & units, const Unit & unit, bool excludeSelf) const {
    units.clear();
    // base_id() throws for an id outside the table.
    unsigned int baseId = unit.base_id();
    for (const UnitData * u : *this)
        if (u->base_id == baseId && !(excludeSelf && u->id == unit.id))
            units.push_back(Unit(u->id));
    return !units.empty();
}

} // namespace ZEB
