#include "ZEB_StreamNumber.h"

#include <istream>
#include <string>

#include <fast_float/fast_float.h>

namespace ZEB {

const char * parse_number(const char * first, const char * last, double & value) {
    // streams accept a leading plus, fast_float does not; a second sign stays an error
    if (last - first > 1 && *first == '+' && first[1] != '-')
        ++first;
    const fast_float::from_chars_result res = fast_float::from_chars(first, last, value);
    return res.ec == std::errc() ? res.ptr : nullptr;
}


std::istream & read_number_word(std::istream & in, double & value) {
    std::string word;
    if (!(in >> word)) {
        value = 0;
        return in;
    }
    const char * last = word.data() + word.size();
    if (parse_number(word.data(), last, value) != last) {
        value = 0;
        in.setstate(std::ios_base::failbit);
    }
    return in;
}

} // namespace ZEB
