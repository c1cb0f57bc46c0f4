/*
 * Turns a message text into a list of tokens, each either a literal or a numbered placeholder.
 * arg() collects argument strings, and str() replaces placeholder %n with argument n. parse
 * appends to the existing tokens, so += extends a message, while set and clear start over.
 * Arguments are stored already formatted and padded, so rendering only joins strings.
 */
#include "ZEB_FormatString.h"

#include <cctype>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "ZEB_StringUtils.h"

namespace ZEB {

namespace {

// Right-aligns the text, so "7" at width 3 becomes "  7". A width of zero or less, or a text
// already that long, leaves it unchanged.
std::string padLeft(const std::string & s, int width) {
    if (width <= 0 || s.size() >= static_cast<std::size_t>(width))
        return s;
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

} // namespace


FormatString::FormatString(const std::string & str) {
    parse(str);
}


FormatString & FormatString::set(const std::string & str) {
    clear();
    parse(str);
    return *this;
}


void FormatString::clear() {
    m_tokens.clear();
    m_args.clear();
}


FormatString & FormatString::operator+=(const std::string & str) {
    parse(str);
    return *this;
}


void FormatString::parse(const std::string & str) {
    std::string literal;
    std::size_t i = 0;
    while (i < str.size()) {
        if (str[i] != '%') {
            literal += str[i++];
            continue;
        }
        // The pending literal is stored before the placeholder so that the tokens keep the order
        // of the text.
        if (!literal.empty()) {
            m_tokens.emplace_back(literal, 0);
            literal.clear();
        }
        ++i;
        if (i < str.size() && str[i] == '%') {
            // "%%" starts the next literal with one '%'. "50%%" therefore yields the literal
            // tokens "50" and "%".
            literal = "%";
            ++i;
            continue;
        }
        std::size_t digitsEnd = i;
        while (digitsEnd < str.size() && std::isdigit(static_cast<unsigned char>(str[digitsEnd])))
            ++digitsEnd;
        if (digitsEnd == i) {
            // The index has already moved past the '%', so parsing goes on with the character
            // after it, as in "% done".
            literal = "%"; // a lone percent sign stays literal
            continue;
        }
        // All digits are read together, so "%12" refers to argument 12 rather than to argument 1
        // followed by "2". "%0" becomes a placeholder with index 0.
        m_tokens.emplace_back(std::string(), string2val<unsigned int>(str.substr(i, digitsEnd - i)));
        i = digitsEnd;
    }
    if (!literal.empty())
        m_tokens.emplace_back(literal, 0);
}


FormatString & FormatString::arg(const std::string & s, int width, std::ios_base::fmtflags flags) {
    // Padding goes on the right only when the flags equal exactly left. Any other flags pad on the
    // left.
    if (flags == std::ios_base::left && width > 0 && s.size() < static_cast<std::size_t>(width))
        m_args.push_back(s + std::string(static_cast<std::size_t>(width) - s.size(), ' '));
    else
        m_args.push_back(padLeft(s, width));
    return *this;
}


FormatString & FormatString::arg(unsigned int val, int width) {
    m_args.push_back(padLeft(std::to_string(val), width));
    return *this;
}


FormatString & FormatString::arg(int val, int width) {
    m_args.push_back(padLeft(std::to_string(val), width));
    return *this;
}


FormatString & FormatString::arg(unsigned long val, int width) {
    m_args.push_back(padLeft(std::to_string(val), width));
    return *this;
}


FormatString & FormatString::arg(double val, int width, char format, int precision, char fillChar) {
    std::ostringstream strm;
    // With the default format and width, a NaN gets fixed text, and other values use the stream's
    // default formatting.
    if (format == 'g' && width == 0) {
        if (std::isnan(val))
            m_args.push_back("1.#QNAN");
        else {
            strm << val;
            m_args.push_back(strm.str());
        }
        return *this;
    }
    if (format == 'f')
        strm << std::fixed;
    else if (format == 'e' || format == 'E')
        strm << std::scientific;
    // A negative precision means 6. For 3.14159 with 'f', precision 2, width 6 and fill '0', the
    // result is "003.14".
    strm << std::setprecision(precision < 0 ? 6 : precision)
         << std::setw(width) << std::setfill(fillChar) << std::right << val;
    m_args.push_back(strm.str());
    return *this;
}


std::string FormatString::str() const {
    std::string res;
    for (const Token & t : m_tokens) {
        if (!t.m_text.empty())
            res += t.m_text;
        else if (t.m_index >= 1 && t.m_index <= m_args.size())
            res += m_args[t.m_index - 1];
        else
            res += "%" + std::to_string(t.m_index);
    }
    return res;
}


std::string FormatString::operator+(const std::string & s) const {
    return str() + s;
}


std::string operator+(const std::string & s, const FormatString & fmt) {
    return s + fmt.str();
}


std::ostream & operator<<(std::ostream & out, const FormatString & fmt) {
    return out << fmt.str();
}

} // namespace ZEB
