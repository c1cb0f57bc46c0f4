#ifndef ZEB_StreamNumberH
#define ZEB_StreamNumberH

#include <iosfwd>

namespace ZEB {

/*! Reads the next whitespace-delimited word as a decimal number ('.' as decimal point,
    an optional sign, optional exponent) independent of any locale. A word that is not
    completely a number sets the stream's fail flag and the value to 0, as reading a
    double from the stream would. */
std::istream & read_number_word(std::istream & in, double & value);

} // namespace ZEB

#endif // ZEB_StreamNumberH
