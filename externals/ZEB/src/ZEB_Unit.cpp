/*
 * Unit is a handle that holds only an index into the table of UnitList::instance(); its name, base
 * id and relations are looked up there on each call. The constructors and set() check ids and
 * names, so a bad value throws Exception and is never stored. extract_unit() instead turns any
 * failure into the default unit.
 */
#include "ZEB_Unit.h"

#include <istream>
#include <ostream>

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"
#include "ZEB_UnitList.h"

namespace ZEB {

namespace {

// The range in the message comes from the table size, e.g. 120 units give "0..119".
unsigned int checkedId(unsigned int id, const char * functionId) {
    std::size_t count = UnitList::instance().size();
    if (id >= count)
        throw Exception(FormatString("Unit index %1 out of range 0..%2.").arg(id).arg(static_cast<int>(count) - 1), functionId);
    return id;
}

unsigned int idOfName(const std::string & name, const char * functionId) {
    const UnitData * u = UnitList::instance().retrieve(name);
    if (u == nullptr)
        throw Exception(FormatString("Unit '%1' not found.").arg(name), functionId);
    return u->id;
}

} // namespace


Unit::Unit(unsigned int unitId) : id(checkedId(unitId, "[Unit::Unit]")) {
}

Unit::Unit(const std::string & name) : id(idOfName(name, "[Unit::Unit]")) {
}

void Unit::set(unsigned int unitId) {
    id = checkedId(unitId, "[Unit::set]");
}

void Unit::set(const std::string & name) {
    id = idOfName(name, "[Unit::set]");
}

const std::string & Unit::name() const {
    return UnitList::instance().retrieve(id)->name;
}

unsigned int Unit::base_id() const {
    return UnitList::instance().retrieve(id)->base_id;
}

void Unit::relate_to(unsigned int otherId, double & factor, unsigned int & operation) const {
    // Equal ids are answered without the table and with OP_MULTIPLY, whereas relate_units()
    // reports OP_NONE for two equal units.
    if (otherId == id) {
        factor = 1;
        operation = UnitData::OP_MULTIPLY;
        return;
    }
    const UnitList & list = UnitList::instance();
    list.relate_units(list.retrieve(id), list.retrieve(otherId), factor, operation);
}

void Unit::relate_to(const std::string & otherName, double & factor, unsigned int & operation) const {
    relate_to(Unit(otherName), factor, operation);
}

void Unit::relate_to(Unit other, double & factor, unsigned int & operation) const {
    relate_to(other.id, factor, operation);
}

Unit extract_unit(const std::string & text) {
    // Both brackets are searched from the end. For "a [x] b [y" the last '[' lies behind the last
    // ']', so the default unit results.
    std::size_t open = text.rfind('[');
    std::size_t close = text.rfind(']');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return Unit();
    try {
        return Unit(text.substr(open + 1, close - open - 1));
    }
    catch (Exception &) {
        return Unit();
    }
}

std::ostream & operator<<(std::ostream & out, const Unit & unit) {
    return out << unit.name();
}

std::istream & operator>>(std::istream & in, Unit & unit) {
    std::string name;
    // When reading fails nothing is assigned, and the unit keeps its value.
    if (in >> name)
        unit = Unit(name);
    return in;
}

FormatString & FormatString::arg(const Unit & unit) {
    return arg(unit.name());
}

} // namespace ZEB
