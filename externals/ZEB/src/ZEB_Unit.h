#ifndef ZEB_UnitH
#define ZEB_UnitH

#include <iosfwd>
#include <string>

namespace ZEB {

/*! A unit of the built-in unit table, held by its id (its position in the table).
    Id 0 is the unit "undefined". Values convert only between units of one base unit.
*/
class Unit {
public:
    /*! The unit "undefined". */
    Unit() = default;
    /*! Throws Exception for an id outside the table. */
    explicit Unit(unsigned int id);
    /*! Throws Exception for a name that is not in the table (deprecated names are mapped first). */
    explicit Unit(const std::string & name);

    void set(unsigned int id);
    void set(const std::string & name);

    const std::string & name() const;
    /*! Units are convertible exactly when their base ids are equal. */
    unsigned int base_id() const;

    /*! The relation from this unit to the other one (factor 1, operation 3 for the same unit),
        as UnitList::relate_units() gives it. */
    void relate_to(unsigned int id, double & factor, unsigned int & operation) const;
    void relate_to(const std::string & name, double & factor, unsigned int & operation) const;
    void relate_to(Unit other, double & factor, unsigned int & operation) const;

    unsigned int id = 0;
};

/*! The unit named between the last '[' and the last ']' of the text; "undefined" when
    there are no such brackets or the name is unknown. */
Unit extract_unit(const std::string & text);

/*! Writes the unit's name. */
std::ostream & operator<<(std::ostream & out, const Unit & unit);
/*! Reads one word as unit name; throws Exception for an unknown name, leaves the unit
    alone when nothing could be read. */
std::istream & operator>>(std::istream & in, Unit & unit);

} // namespace ZEB

#endif // ZEB_UnitH
