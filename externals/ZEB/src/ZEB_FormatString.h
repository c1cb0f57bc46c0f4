#ifndef ZEB_FormatStringH
#define ZEB_FormatStringH

#include <ios>
#include <iosfwd>
#include <string>
#include <vector>

namespace ZEB {

class MultiLanguageString;
class Path;
class Unit;

/*! A message text with numbered placeholders %1, %2, ... that are filled
    in order by a chain of arg() calls and rendered by str().
    "%%" is a literal percent sign; a placeholder without argument stays in
    the rendered text.
*/
class FormatString {
public:
    /*! A literal piece (non-empty text, index 0) or a placeholder (empty text, index n). */
    struct Token {
        Token(const std::string & text, unsigned int index) : m_text(text), m_index(index) {}
        std::string     m_text;
        unsigned int    m_index;
    };

    FormatString() = default;
    /*! Parses the text; throws Exception when a placeholder number does not fit into an unsigned int. */
    FormatString(const std::string & str);
    /*! Parses the English text of a multi-language text (no fallback to "all"). */
    FormatString(const MultiLanguageString & str);

    /*! Clears and parses the text. */
    FormatString & set(const std::string & str);
    /*! Removes all tokens and arguments. */
    void clear();
    /*! Parses the text and appends its tokens; the arguments stay. */
    FormatString & operator+=(const std::string & str);

    FormatString & arg(const std::string & s, int width = 0, std::ios_base::fmtflags flags = std::ios_base::right);
    /*! Keeps text literals unambiguous next to the path overload. */
    FormatString & arg(const char * s, int width = 0, std::ios_base::fmtflags flags = std::ios_base::right) {
        return arg(std::string(s), width, flags);
    }
    FormatString & arg(unsigned int val, int width = 0);
    FormatString & arg(int val, int width = 0);
    FormatString & arg(unsigned long val, int width = 0);
    /*! With the defaults a NaN is written as "1.#QNAN". */
    FormatString & arg(double val, int width = 0, char format = 'g', int precision = -1, char fillChar = ' ');
    /*! The English text of a multi-language text, right-aligned to the width when it is not 0
        (defined with the multi-language type). */
    FormatString & arg(const MultiLanguageString & str, int width = 0);
    /*! The path's text (defined with the path type). */
    FormatString & arg(const Path & path);
    /*! The unit's name (defined with the unit type). */
    FormatString & arg(const Unit & unit);

    /*! The rendered text. */
    std::string str() const;
    /*! The rendered text followed by the given text. */
    std::string operator+(const std::string & s) const;

    const std::vector<Token> & tokens() const { return m_tokens; }

private:
    void parse(const std::string & str);

    std::vector<Token>          m_tokens;
    std::vector<std::string>    m_args;
};

/*! The text followed by the rendered format string. */
std::string operator+(const std::string & s, const FormatString & fmt);

std::ostream & operator<<(std::ostream & out, const FormatString & fmt);

} // namespace ZEB

#endif // ZEB_FormatStringH
