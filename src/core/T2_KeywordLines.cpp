/*
 * Reads a keyword text format from a std::istream. Lines are read one character at a time up to a
 * length cap, then stripped of comments and blanks and split into a normalised keyword and the
 * rest. A per-stream counter kept in an iword slot counts the lines read, so that error messages
 * can name a line. Values with units are split from text and converted through ZEB::Parameter,
 * which throws ZEB::Exception on failure. readerErrorText turns any caught exception into a
 * translated UTF-8 message.
 */
#include "T2_KeywordLines.h"

#include <cctype>
#include <istream>
#include <new>
#include <sstream>

#include <QCoreApplication>

#include "ZEB_Exception.h"
#include "ZEB_Parameter.h"
#include "ZEB_StreamNumber.h"
#include "ZEB_StringUtils.h"

namespace {

const char* const BLANKS = " \t\r";
const char* const SPLIT_LOCATION = "[splitValueAndUnit]";

// The slot of a stream that holds its count of lines read.
int lineCountSlot()
{
    // Allocated once on the first call, so every stream uses the same index, and each stream's
    // counter starts at 0.
    static const int slot = std::ios_base::xalloc();
    return slot;
}

const char* const CONTEXT = "KeywordLine";

[[noreturn]] void throwTooLong(std::istream& in)
{
    // linesRead(in) + 1 is the line being read, because the counter rises only after a line is
    // complete.
    throw ZEB::Exception(QCoreApplication::translate("KeywordLine", "Line %1 is longer than %L2 characters: the file is "
                                                     "damaged or of another kind.")
                             .arg(linesRead(in) + 1).arg(qulonglong(MAX_LINE_LENGTH)).toStdString(),
                         "[readTextLine]");
}

ZEB::Parameter parameter(double value, const std::string& unitName)
{
    ZEB::Parameter p;
    std::string message;
    // The exception carries the message that p.set reported.
    if (!p.set(value, ZEB::Unit(unitName), &message))
        throw ZEB::Exception(message, SPLIT_LOCATION);
    return p;
}

ZEB::Parameter readParameter(const std::string& text)
{
    double value = 0;
    std::string unitName;
    splitValueAndUnit(text, value, unitName);
    return parameter(value, unitName);
}

} // namespace

std::string& normaliseKeyword(std::string& word)
{
    // trim_keyword cannot reduce a lone "]" (it throws): it stays, an unknown keyword
    if (word == "]")
        return word;
    return ZEB::trim_keyword(word);
}

void splitValueAndUnit(const std::string& text, double& value, std::string& unitName)
{
    const size_t start = text.find_first_not_of(" \t\r\n");
    const char* last = text.data() + text.size();
    // parse_number yields the end of the number, or null when there is none; text of only blanks
    // gives null as well.
    const char* end = start == std::string::npos
        ? nullptr : ZEB::parse_number(text.data() + start, last, value);
    // the unit may follow the number with or without a blank: "24 cm" and "24cm"
    std::istringstream rest(end ? std::string(end, last) : std::string());
    // A number without a unit, such as "24", fails the same way as text without a number.
    if (!end || !(rest >> unitName))
        throw ZEB::Exception("Error reading parameter.", SPLIT_LOCATION);
}

KeywordLineResult readKeywordLine(std::istream& in, KeywordLine& line)
{
    std::string text;
    while (readTextLine(in, text)) {
        ZEB::remove_comment(text);
        ZEB::trim(text, BLANKS);
        // This is tested after trimming, so a line of only "}" ends the block, and blank lines are
        // skipped.
        if (text == "}")
            return KLR_Close;
        if (text.empty())
            continue;
        splitKeywordLine(text, line);
        return KLR_Keyword;
    }
    return KLR_End;
}

bool readTextLine(std::istream& in, std::string& text)
{
    // std::getline() would take a line of any length into memory
    text.clear();
    // The sentry's second argument keeps it from skipping whitespace; on a failed stream false is
    // returned with text empty.
    const std::istream::sentry ready(in, true);
    if (!ready)
        return false;
    std::streambuf* buffer = in.rdbuf();
    for (int c = buffer->sbumpc(); c != '\n'; c = buffer->sbumpc()) {
        if (c == std::char_traits<char>::eof()) {
            // A last line without '\n' is still returned as true with eofbit only; failbit is set
            // only when nothing was read.
            in.setstate(text.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            if (text.empty())
                return false;
            break;
        }
        // The throw comes only when a character arrives after MAX_LINE_LENGTH are held, so a line
        // of exactly MAX_LINE_LENGTH is accepted.
        if (text.size() == MAX_LINE_LENGTH)
            throwTooLong(in);
        text.push_back(char(c));
    }
    // Counted once per line, including an unterminated last line.
    ++in.iword(lineCountSlot());
    return true;
}

bool readWord(std::istream& in, std::string& word)
{
    word.clear();
    // Unlike readTextLine, a stream that has reached its end fails at once here.
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    std::streambuf* buffer = in.rdbuf();
    const int eof = std::char_traits<char>::eof();
    int c = buffer->sgetc();
    // Newlines crossed while skipping whitespace raise the same counter, keeping line numbers in
    // step with readTextLine.
    for (; c != eof && std::isspace(c); c = buffer->snextc()) {
        if (c == '\n')
            ++in.iword(lineCountSlot());
    }
    for (; c != eof && !std::isspace(c); c = buffer->snextc()) {
        if (word.size() == MAX_LINE_LENGTH)
            throwTooLong(in);
        word.push_back(char(c));
    }
    // A word that runs to the end sets eofbit only; failbit is set only when no word was found.
    if (c == eof)
        in.setstate(std::ios::eofbit);
    if (word.empty())
        in.setstate(std::ios::failbit);
    return !word.empty();
}

long linesRead(std::istream& in)
{
    return in.iword(lineCountSlot());
}

std::string fileEndsInside(const char* block, long startLine)
{
    return QCoreApplication::translate("KeywordLine", "The file ends inside the block '%1' that begins in line %2: "
                                       "it is cut short or damaged.")
        .arg(QLatin1String(block)).arg(startLine).toStdString();
}

void splitKeywordLine(const std::string& text, KeywordLine& line)
{
    const size_t end = text.find_first_of(" \t");
    line.keyword = text.substr(0, end);
    normaliseKeyword(line.keyword);
    // Without a blank or tab the rest is empty; otherwise it is trimmed at both ends.
    line.rest = end == std::string::npos ? std::string() : ZEB::trim_copy(text.substr(end), BLANKS);
}

std::string firstWord(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    words >> word;
    return word;
}

double toBaseUnit(double value, const std::string& unitName)
{
    return parameter(value, unitName).value;
}

double valueInBaseUnit(const std::string& text)
{
    return readParameter(text).value;
}

double valueInUnit(const std::string& text, const char* unitName)
{
    return readParameter(text).get_value(ZEB::Unit(unitName));
}

std::string readerErrorText(const std::exception& e)
{
    // ZEB::Exception messages are already meant for the user and pass through unchanged.
    if (dynamic_cast<const ZEB::Exception*>(&e) != nullptr)
        return e.what();
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr)
        return translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("KeywordLine", "There is not enough memory to read the file."));
    return translatedUtf8(CONTEXT, QT_TRANSLATE_NOOP("KeywordLine", "The file cannot be read: it is damaged."));
}

std::string translatedUtf8(const char* context, const char* sourceText)
{
    return QCoreApplication::translate(context, sourceText).toStdString();
}

std::string translatedUtf8(const char* context, const char* sourceText, const std::string& arg)
{
    return QCoreApplication::translate(context, sourceText).arg(QString::fromStdString(arg)).toStdString();
}
