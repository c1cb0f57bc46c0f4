#include "ZEB_StreamNumber.h"

#include <istream>
#include <string>

#include <fast_float/fast_float.h>

namespace ZEB {

std::istream & read_number_word(std::istream & in, double & value) {
    std::string word;
    if (!(in >> word)) {
        value = 0;
        return in;
    }
    const char * first = word.data();
    const char * last = first + word.size();
    if (word.size() > 1 && word[0] == '+' && word[1] != '-')
        ++first; // streams accept a leading plus, fast_float does not
    fast_float::from_chars_result res = fast_float::from_chars(first, last, value);
    if (res.ec != std::errc() || res.ptr != last) {
        value = 0;
        in.setstate(std::ios_base::failbit);
    }
    return in;
}

} // namespace ZEB
