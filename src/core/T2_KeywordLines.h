#ifndef T2_KeywordLinesH
#define T2_KeywordLinesH

#include <cstddef>
#include <exception>
#include <iosfwd>
#include <string>

/*! The longest line (or word) of the keyword-text formats: a longer one is damage,
    and reading it whole could take all the memory there is. */
constexpr std::size_t MAX_LINE_LENGTH = 64 * 1024;

/*! One line of a first-edition keyword block: the comment (from ';') is cut and
    blanks, tabs and carriage returns are trimmed.
*/
struct KeywordLine {
    std::string keyword;    ///< first word, reduced by normaliseKeyword()
    std::string rest;       ///< text behind the first word, trimmed
};

/*! What readKeywordLine() found. */
enum KeywordLineResult {
    KLR_End,        ///< end of the input
    KLR_Close,      ///< a line that is "}" alone
    KLR_Keyword     ///< a line with a keyword
};

/*! Reads up to the next line that is not empty after cutting the comment. */
KeywordLineResult readKeywordLine(std::istream& in, KeywordLine& line);

/*! std::getline() that counts the lines read from the stream, for linesRead(). Throws
    ZEB::Exception, with the line, for a line longer than MAX_LINE_LENGTH. */
bool readTextLine(std::istream& in, std::string& text);

/*! The next word of white-space separated text, across line ends, which count for
    linesRead(); false at the end of the input. Throws ZEB::Exception, with the line,
    for a word longer than MAX_LINE_LENGTH. */
bool readWord(std::istream& in, std::string& word);

/*! The number of lines readTextLine() has read from the stream so far. */
long linesRead(std::istream& in);

/*! The error text for the end of the input inside the named block, which began in the
    given line. The end of the file never closes a block: the file is then cut short.
*/
std::string fileEndsInside(const char* block, long startLine);

/*! Splits a line without comment, trimmed and not empty, into keyword and rest. */
void splitKeywordLine(const std::string& text, KeywordLine& line);

/*! ZEB::trim_keyword() that never throws: a lone "]" is left as it is. */
std::string& normaliseKeyword(std::string& word);

/*! The number and the unit name of a "value unit" text; the unit may follow the number
    directly ("24cm"). Throws ZEB::Exception when either is missing.
*/
void splitValueAndUnit(const std::string& text, double& value, std::string& unitName);

/*! The first blank-separated word of the text, empty when there is none. */
std::string firstWord(const std::string& text);

/*! A value given in the named unit, in the base unit of that unit. Throws ZEB::Exception for
    a unit not in the unit table.
*/
double toBaseUnit(double value, const std::string& unitName);

/*! The value of a "value unit" text in the base unit of the unit. Throws ZEB::Exception
    for a missing or bad number and for a unit not in the unit table.
*/
double valueInBaseUnit(const std::string& text);

/*! The value of a "value unit" text converted into the named unit. Throws ZEB::Exception
    as valueInBaseUnit() and when the units cannot be converted.
*/
double valueInUnit(const std::string& text, const char* unitName);

/*! What a reader tells the user about an exception it caught: the message of the
    program's own exceptions, a translated text for any other, never a library's
    internal name (UTF-8). */
std::string readerErrorText(const std::exception& e);

/*! A translated message as UTF-8 text, for the readers that report in 8-bit text. */
std::string translatedUtf8(const char* context, const char* sourceText);
/*! As above with %1 replaced by the UTF-8 text arg. */
std::string translatedUtf8(const char* context, const char* sourceText, const std::string& arg);

#endif // T2_KeywordLinesH
