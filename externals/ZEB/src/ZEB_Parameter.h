#ifndef ZEB_ParameterH
#define ZEB_ParameterH

#include <iosfwd>
#include <string>

#include "ZEB_Unit.h"

namespace ZEB {

/*! A named physical value held in the base unit of IO_unit; IO_unit is the unit in
    which it was given and in which it is written again.
    Text form: "name = value unit" (value in IO_unit).
*/
class Parameter {
public:
    /*! The comparison of test(). */
    enum oper_t {
        LESS,
        LESS_OR_EQUAL,
        GREATER_OR_EQUAL,
        GREATER
    };

    Parameter() = default;
    /*! Converts the value from the unit into its base unit. */
    Parameter(const std::string & name, double value, Unit unit);
    Parameter(const std::string & name, double value, const std::string & unitName);

    /*! Stores the unit and the value converted into the base unit. A failing conversion
        keeps the value unconverted, puts the reason into errmsg (when given) and answers false. */
    bool set(double value, Unit unit, std::string * errmsg = nullptr);
    bool set(const std::string & name, double value, Unit unit, std::string * errmsg = nullptr);
    /*! Stores the value as it is, without unit. */
    void set(const std::string & name, double value);
    /*! Reads a number and a unit name from the text. */
    bool set(const std::string & name, const std::string & text, std::string * errmsg = nullptr);
    void clear();

    /*! Reads "name = value unit", or "value unit" with noName. Throws Exception on failure. */
    void read(std::istream & in, bool noName = false);
    /*! Writes the text form and a line break; the name padded to paramWidth. */
    void write(std::ostream & out, unsigned int indent = 0, unsigned int paramWidth = 0, bool writeName = true) const;
    std::string toString(bool withoutName = false) const;
    std::string toString(const Unit & unit, bool withoutName = false) const;

    /*! Binary form: name length (int32), name bytes, value (double), unit id (uint32),
        in the byte order of the machine. */
    void writeBinary(std::ostream & out) const;
    /*! Reads the binary form; throws Exception for a damaged or truncated record and
        then leaves the parameter unchanged. */
    void readBinary(std::istream & in);

    /*! The value converted into the given unit. */
    double get_value(Unit unit) const;
    /*! The default when the name is empty, else get_value(unit). */
    double get_value_or_default(Unit unit, double defaultValue) const;
    /*! The base unit of IO_unit. */
    Unit unit() const;

    /*! The value in targetUnit after checking name, unit and the range [minVal, maxVal]
        given in limitUnit (bounds included or not by the flags). Throws Exception. */
    double checkedValue(const std::string & name, const std::string & targetUnit, const std::string & limitUnit,
                        double minVal, bool isGreaterEqual, double maxVal, bool isLessEqual,
                        const char * errmsg = nullptr) const;
    /*! Compares both values in base units; throws Exception when the comparison fails. */
    void test(const Parameter & limit, oper_t op) const;
    /*! Requires this value to lie below the limit of the same name. */
    void checkIfValueIsLowerBound(const Parameter & limit, bool allowEqual) const;
    /*! Requires this value to lie above the limit of the same name. */
    void checkIfValueIsUpperBound(const Parameter & limit, bool allowEqual) const;

    std::string name;
    double      value = 0;
    Unit        IO_unit;

private:
    void checkBound(const Parameter & limit, oper_t op, const char * functionId) const;
};

} // namespace ZEB

#endif // ZEB_ParameterH
