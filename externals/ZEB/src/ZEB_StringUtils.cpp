#include "ZEB_StringUtils.h"

#include <cctype>
#include <charconv>
#include <limits>

#include <fast_float/fast_float.h>

namespace ZEB {

template <>
bool string2val<bool>(const std::string & str) {
    if (str == "true" || str == "1")
        return true;
    if (str == "false" || str == "0")
        return false;
    throw Exception(FormatString("Could not convert '%1' into bool.").arg(str), "[ZEB::string2val<bool>]");
}


template <>
unsigned int string2val<unsigned int>(const std::string & str) {
    const char * first = str.data();
    const char * last = first + str.size();
    while (first != last && std::isspace(static_cast<unsigned char>(*first)))
        ++first;
    if (first != last && *first == '+')
        ++first;
    unsigned int val = 0;
    // from_chars rejects a minus sign, so a negative number never wraps round
    if (std::from_chars(first, last, val).ec != std::errc())
        throw Exception(FormatString("Could not convert '%1' into value.").arg(str), "[string2val]");
    return val;
}


template <>
double string2val<double>(const std::string & str) {
    if (str == "1.#QNAN")
        return std::numeric_limits<double>::quiet_NaN();
    double val = 0;
    const fast_float::from_chars_result res = fast_float::from_chars(str.data(), str.data() + str.size(), val);
    if (res.ec != std::errc())
        throw Exception(FormatString("Could not convert '%1' into value.").arg(str), "[ZEB::string2val<double>]");
    return val;
}

} // namespace ZEB
