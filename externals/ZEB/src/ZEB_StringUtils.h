#ifndef ZEB_StringUtilsH
#define ZEB_StringUtilsH

#include <ios>
#include <iosfwd>
#include <list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ZEB_Exception.h"

namespace ZEB {

/*! The default set of characters removed by trim(). */
extern const char * const DEFAULT_TRIM_CHARS;

/*! Removes every leading and trailing character found in trimChars. */
void trim(std::string & str, const std::string & trimChars = DEFAULT_TRIM_CHARS);
/*! The trimmed copy of the text. */
std::string trim_copy(const std::string & str, const std::string & trimChars = DEFAULT_TRIM_CHARS);

/*! Reduces a keyword of the old text formats to its name: '[NAME]', '[NAME=]' and 'NAME='
    give 'NAME'. Throws std::out_of_range for the text "]". */
std::string & trim_keyword(std::string & str);
/*! Cuts the text at its first ';'. */
std::string & remove_comment(std::string & str);
/*! Splits 'keyword = value' at the first '=' (both parts trimmed) and returns true; without
    '=' the whole line is the value, the keyword is empty and the result false. */
bool extract_keyword(const std::string & line, std::string & keyword, std::string & value);

std::string tolower_string(std::string str);
std::string toupper_string(std::string str);
/*! Case-insensitive equality. */
bool string_nocase_compare(const std::string & a, const std::string & b);
/*! Case-insensitive lexicographic less-than. */
bool string_nocase_less(const std::string & a, const std::string & b);
/*! Position of the first case-insensitive occurrence of needle, npos when there is none
    or the haystack is empty. */
std::size_t string_nocase_find(const std::string & haystack, const std::string & needle);

/*! Copy without any of the characters in chars. */
std::string delete_chars(const std::string & str, const std::string & chars);
/*! Returns the part before the first c and removes it and c from str; without c
    returns an empty text and leaves str alone. */
std::string read_until_char_cut(std::string & str, char c);

enum StringReplaceKind : int {
    REPLACE_NONE,
    REPLACE_ALL,
    REPLACE_FIRST,
    REPLACE_LAST
};

/*! Copy with the selected occurrences of search replaced; inserted text is never searched again. */
std::string replace_string(const std::string & str, const std::string & search, const std::string & replacement,
                           StringReplaceKind kind = REPLACE_ALL);

/*! Splits at each delimiter, skipping empty tokens; never returns fewer than one token. */
unsigned int explode(const std::string & str, std::list<std::string> & tokens, char delim, bool trimTokens = false);
unsigned int explode(const std::string & str, std::vector<std::string> & tokens, char delim, bool trimTokens = false);
/*! Splits at each delimiter, skipping empty tokens; stops once maxTokens tokens (if not
    negative) were taken at delimiters and drops the rest. */
std::vector<std::string> explode(const std::string & str, char delim, int maxTokens = -1);

/*! Flags of explode() with a delimiter set. */
enum ExplodeFlags {
    EF_TRIM_TOKENS      = 1,
    EF_KEEP_EMPTY_TOKENS = 2,
    EF_USE_QUOTES       = 4
};
/*! Splits at any character of delims, honouring ExplodeFlags. */
unsigned int explode(const std::string & str, std::vector<std::string> & tokens, const std::string & delims, int flags);
/*! Splits at any character of delims, keeping empty tokens except a trailing one; the k-th
    delimiter found is stored at index k of delimitersFound (500 characters, at most 500 delimiters). */
unsigned int explode(const std::string & str, std::list<std::string> & tokens, std::string & delimitersFound,
                     const std::string & delims);

/*! Splits at commas outside double quotes; quotes stay in the tokens. */
void explode_csv(const std::string & str, std::list<std::string> & tokens);
void explode_csv(const std::string & str, std::vector<std::string> & tokens);

/*! Splits at the first delimiter only. */
unsigned int explode_in2(const std::string & str, std::vector<std::string> & tokens, char delim);
unsigned int explode_in2(const std::string & str, std::vector<std::string> & tokens, const std::string & delims);

/*! Number of white-space separated words. */
unsigned int count_tokens(const std::string & str);

/*! One body per occurrence of the title line: the following lines without comments, trimmed,
    each followed by a line feed. */
void explode_section(const std::string & str, const std::string & title, std::vector<std::string> & bodies);
/*! One vector per occurrence of the title line: the following non-blank lines as they stand. */
void explode_section(const std::vector<std::string> & lines, const std::string & title,
                     std::vector<std::vector<std::string> > & bodies);

/*! One body per title: the lines of all its sections, each followed by a line feed. Blank lines
    and lines starting with one of commentChars are skipped. */
void explode_sections(std::istream & in, const std::vector<std::string> & titles,
                      std::vector<std::string> & bodies, const std::string & commentChars);
void explode_sections(const std::string & str, const std::vector<std::string> & titles,
                      std::vector<std::string> & bodies);
void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & titles,
                      std::vector<std::vector<std::string> > & bodies, const std::string & commentChars);

/*! Converts a text into a value; throws Exception when it holds none. Defined for
    bool, unsigned int and double only. */
template <typename T>
T string2val(const std::string & str);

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

/*! Copy with '&', '"', '<', '>' and line feeds replaced by HTML entities and "<br>". */
std::string convertXml2Html(const std::string & str);

/*! The text itself when it is at most 3 characters longer than maxLength; otherwise
    its beginning, "..." and its end, together exactly maxLength characters. */
std::string shorten_string(const std::string & str, unsigned int maxLength);

/*! Greedy word wrap at blanks and line feeds; a line that ends at a blank keeps it. */
void break_string(const std::string & str, std::vector<std::string> & lines, int width);

/*! Splits a leading "[context]" (with the blanks behind it) off the message and
    wraps the rest; with prependContext every non-empty line starts with the context. */
void parse_msg_string(const std::string & msg, std::string & context, std::vector<std::string> & lines,
                      int width, bool prependContext);

/*! The value written with the given precision, extra format flags and width (0: none). */
std::string format_double(double val, int precision, std::ios_base::fmtflags flags, int width);

/*! The numbers of a white-space separated list; throws Exception naming the
    first token that is not a number and its position. */
void string2valueVector(const std::string & str, std::vector<double> & values);

/*! The unsigned number between the first '(' and the first ')', or the default. */
unsigned int extractFromParenthesis(const std::string & str, unsigned int defaultValue);
/*! One or two comma-separated numbers between the first '(' and the first ')',
    or the default. */
std::pair<unsigned int, double> extractFromParenthesis(const std::string & str,
                                                       const std::pair<unsigned int, double> & defaultValue);

/*! The numbers of a version text such as '2.4.1'; missing minor and patch numbers are 0. */
void decode_version_number(const std::string & str, unsigned int & major, unsigned int & minor,
                           unsigned int & patch);

/*! Edit distance; exchanging two adjacent characters counts as one edit except
    at the first character of either text. */
unsigned int levenshtein_distance(const std::string & a, const std::string & b);
/*! The smallest distance between the shorter text and any equally long window of the longer one. */
unsigned int levenshtein_distance_min(const std::string & a, const std::string & b);

/*! Whether the text is well-formed UTF-8 (no overlong forms, surrogates, U+FFFE or U+FFFF). */
bool is_valid_utf8_string(const std::string & str);

/*! The value of a hexadecimal digit; throws Exception for any other character. */
unsigned short HexToShort(char c);
/*! The value of two hexadecimal digits (0-255). */
unsigned short Hex2DToShort(char high, char low);

/*! Character classes of isInCharType() and random_string(). */
enum CharTypeMask : unsigned int {
    CT_LOWER_CASE   = 1,
    CT_UPPER_CASE   = 2,
    CT_DIGITS       = 4,
    CT_PUNCTUATION  = 8  ///< printable ASCII that is neither letter, digit nor blank
};
/*! Whether the character belongs to one of the classes selected by the mask. */
bool isInCharType(char c, unsigned int mask);
/*! Random characters from the classes selected by the mask (not for concurrent callers). */
std::string random_string(unsigned int length, unsigned int mask);

} // namespace ZEB

#endif // ZEB_StringUtilsH
