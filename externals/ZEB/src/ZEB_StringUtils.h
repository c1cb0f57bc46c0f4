#ifndef ZEB_StringUtilsH
#define ZEB_StringUtilsH

#include <sstream>
#include <string>

#include "ZEB_Exception.h"

namespace ZEB {

/*! Reads a value as a text stream does; throws Exception when no value can be read. */
template <typename T>
T string2val(const std::string & str) {
    T val;
    std::istringstream in(str);
    if (!(in >> val))
        throw Exception(FormatString("Could not convert '%1' into value.").arg(str), "[string2val]");
    return val;
}

/*! Exactly "true"/"1" or "false"/"0". */
template <>
bool string2val<bool>(const std::string & str);

/*! Leading white space skipped, trailing text ignored; a negative or too large number is an error. */
template <>
unsigned int string2val<unsigned int>(const std::string & str);

/*! The number at the start of the text ('.' as decimal point, no leading blank or '+');
    "1.#QNAN" is a NaN. */
template <>
double string2val<double>(const std::string & str);

/*! As string2val, but returns the default instead of throwing. */
template <typename T>
T string2valDef(const std::string & str, const T & defaultValue) {
    try {
        return string2val<T>(str);
    }
    catch (Exception &) {
        return defaultValue;
    }
}

/*! The value as a default output string stream writes it. */
template <typename T>
std::string val2string(const T & val) {
    std::ostringstream out;
    out << val;
    return out.str();
}

} // namespace ZEB

#endif // ZEB_StringUtilsH
