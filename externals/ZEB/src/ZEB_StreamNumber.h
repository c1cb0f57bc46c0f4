#ifndef ZEB_StreamNumberH
#define ZEB_StreamNumberH

#include <iosfwd>

namespace ZEB {

/*! Reads the decimal number that starts at first ('.' as decimal point, one optional
    sign as a text stream accepts it, optional exponent), independent of any locale.
    Returns the end of the number, or null when no number starts there. */
const char * parse_number(const char * first, const char * last, double & value);

/*! Reads the next whitespace-delimited word as a decimal number (see parse_number()).
    A word that is not completely a number sets the stream's fail flag and the value
    to 0, as reading a double from the stream would. */
std::istream & read_number_word(std::istream & in, double & value);

} // namespace ZEB

#endif // ZEB_StreamNumberH
