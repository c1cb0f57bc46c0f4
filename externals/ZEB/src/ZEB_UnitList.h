#ifndef ZEB_UnitListH
#define ZEB_UnitListH

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "ZEB_Unit.h"
#include "ZEB_ptr_list.h"

namespace ZEB {

/*! One unit of the table. The value in the unit is the value in the base unit
    operated on with the factor ("mm" = m * 1e+03, "C" = K - 273.15). */
struct UnitData {
    enum Operation {
        OP_NONE     = 0,    ///< the base unit itself
        OP_ADD      = 1,
        OP_SUBTRACT = 2,
        OP_MULTIPLY = 3,
        OP_DIVIDE   = 4,
        OP_SPECIAL  = 5     ///< converted by a rule chosen by the unit's name
    };

    unsigned int    id = 0;
    std::string     name;
    unsigned int    base_id = 0;
    double          factor = 1;
    unsigned int    operation = OP_NONE;
};

/*! Old unit names and the names that replace them; consulted before every lookup by name. */
extern std::map<std::string, std::string> DEPRECATED_LIST;

/*! The built-in unit definition text: one line per base unit, its name followed by
    triples of operator, factor and unit name. */
extern const char * const DEFAULT_UNITS;

/*! The unit table, read from the built-in definition text on first use. */
class UnitList : public ptr_list<UnitData> {
public:
    static UnitList & instance();

    /*! The unit of that name (deprecated names mapped), or null. */
    const UnitData * retrieve(const std::string & name) const;
    /*! The unit at that position; throws Exception when there is none. */
    const UnitData * retrieve(unsigned int id) const;

    /*! The relation from source to target: operation 1 adds the factor, 3 multiplies
        by it, 5 needs convert_special(), 0 leaves the value unchanged.
        Throws Exception for units of different base units. */
    void relate_units(const UnitData * source, const UnitData * target, double & factor, unsigned int & operation) const;
    /*! Converts the value in place; throws Exception when the units do not relate. */
    void convert(const UnitData * source, const UnitData * target, double & value) const;
    void convert(Unit source, Unit target, double & value) const;
    /*! Conversion through the base unit when either unit is special (square roots, logarithms). */
    void convert_special(const UnitData * source, const UnitData * target, double & value) const;

    /*! Id of the unit of the quantity integrated over space and/or time. */
    unsigned int integralQuantity(const Unit & unit, bool spaceIntegral, bool timeIntegral) const;
    /*! The text with the unit in its square brackets replaced by its time integral unit. */
    std::string replaceUnitWithIntegralUnit(const std::string & text) const;

    /*! Reads DEFAULT_UNITS, replacing the table. */
    bool read_default();
    /*! Reads a definition text; with overwrite the table is emptied first, otherwise the
        units are appended. True when the table holds any unit afterwards.
        Throws Exception for a name defined twice in the text. */
    bool read(std::istream & in, bool overwrite);
    /*! As above; each ';' counts as a line break. */
    bool read(const std::string & text, bool overwrite);
    bool read_file(const std::string & filename, bool overwrite);
    /*! Writes the table as a definition text. */
    bool write(const std::string & filename) const;

    /*! Every unit except "undefined", in table order. */
    void all_units(std::vector<Unit> & units) const;
    /*! Every base unit; false (vector untouched) for an empty table. */
    bool base_units(std::vector<Unit> & units) const;
    /*! Every unit of the given unit's base unit; true when any was found. */
    bool convertible_units(std::vector<Unit> & units, const Unit & unit, bool excludeSelf) const;

private:
    UnitList();
};

} // namespace ZEB

#endif // ZEB_UnitListH
