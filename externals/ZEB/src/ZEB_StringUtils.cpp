/*
 * Provides text helpers for settings-style input and messages: trimming, case-insensitive
 * comparison, splitting at delimiters under several rule sets, and cutting text into titled
 * sections. It also converts strings to numbers, wraps and shortens text, computes edit distances,
 * checks UTF-8 and makes random strings. Work is byte by byte with the C character classification,
 * so only ASCII letters change case. Section splitting relies on trim, remove_comment and
 * trim_keyword to recognize header lines. break_string relies on the delimiter-recording explode
 * so that hard line breaks survive wrapping.
 */
#include "ZEB_StringUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <istream>
#include <limits>

#include <fast_float/fast_float.h>

namespace ZEB {

// Space, tab and carriage return, but not newline; isBlank and explode_sections also skip by this
// set.
const char * const DEFAULT_TRIM_CHARS = " \t\r";

namespace {

char lowerChar(char c) {
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which it does not accept.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// A line's title form: trimmed and reduced to its keyword; a lone "]", for which
// trim_keyword throws, stays as it is.
std::string keywordForm(const std::string & line) {
    std::string s = trim_copy(line);
    if (s == "]")
        return s;
    // Comparing titles through this form lets [Title], Title= and Title all match the title Title.
    return trim_keyword(s);
}

bool isBlank(const std::string & line) {
    return line.find_first_not_of(DEFAULT_TRIM_CHARS) == std::string::npos;
}

[[noreturn]] void throwMissingHeader(const std::string & line, const char * location) {
    throw Exception(FormatString("Expected section header in first non-empty line:\n'%1'").arg(line), location);
}

template <typename Container>
unsigned int explodeAtChar(const std::string & str, Container & tokens, char delim, bool trimTokens) {
    tokens.clear();
    std::string token;
    // A token is dropped only when it is empty before trimming, so a run of blanks between
    // delimiters still yields a token that is empty once trimmed.
    auto take = [&]() {
        if (token.empty())
            return;
        if (trimTokens)
            trim(token);
        tokens.push_back(token);
        token.clear();
    };
    for (char c : str) {
        if (c == delim)
            take();
        else
            token += c;
    }
    take();
    // For example, a,,b at ',' gives [a, b] and 2, while an empty or all-delimiter string gives
    // one empty token and 1.
    if (tokens.empty())
        tokens.push_back(std::string());
    return static_cast<unsigned int>(tokens.size());
}

template <typename Container>
void explodeCsv(const std::string & str, Container & tokens) {
    tokens.clear();
    std::string token;
    bool quoted = false;
    for (char c : str) {
        // Commas inside double quotes do not split, and the quotes stay in the token: x,"y,z",w
        // gives x, "y,z" and w. An empty field between commas is kept, a trailing one is not.
        if (c == ',' && !quoted) {
            tokens.push_back(token);
            token.clear();
            continue;
        }
        if (c == '"')
            quoted = !quoted;
        token += c;
    }
    if (!token.empty())
        tokens.push_back(token);
}

} // namespace


void trim(std::string & str, const std::string & trimChars) {
    const std::size_t first = str.find_first_not_of(trimChars);
    if (first == std::string::npos) {
        str.clear();
        return;
    }
    // The tail is erased first so that first still indexes the same character when the front is
    // cut.
    str.erase(str.find_last_not_of(trimChars) + 1);
    str.erase(0, first);
}


std::string trim_copy(const std::string & str, const std::string & trimChars) {
    std::string s = str;
    trim(s, trimChars);
    return s;
}


std::string & trim_keyword(std::string & str) {
    if (str.empty())
        return str;
    // Strips one leading '[' and a trailing ']', '=]' or '=': [Section] gives Section, Key= gives
    // Key, [Key=] gives Key, and [] leaves nothing.
    const std::size_t start = str[0] == '[' ? 1 : 0;
    std::size_t end = str.size();
    if (str.back() == ']')
        end -= str.at(str.size() - 2) == '=' ? 2 : 1; // at() throws for the lone "]"
    else if (str.back() == '=')
        end -= 1;
    str = end > start ? str.substr(start, end - start) : std::string();
    return str;
}


std::string & remove_comment(std::string & str) {
    // The first ';' starts the comment even inside quotes.
    const std::size_t pos = str.find(';');
    if (pos != std::string::npos)
        str.erase(pos);
    return str;
}


bool extract_keyword(const std::string & line, std::string & keyword, std::string & value) {
    const std::size_t pos = line.find('=');
    // Without '=', the keyword is empty and the value is the whole untrimmed line.
    if (pos == std::string::npos) {
        keyword.clear();
        value = line;
        return false;
    }
    keyword = trim_copy(line.substr(0, pos));
    value = trim_copy(line.substr(pos + 1));
    return true;
}


std::string tolower_string(std::string str) {
    for (char & c : str)
        c = lowerChar(c);
    return str;
}


std::string toupper_string(std::string str) {
    for (char & c : str)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return str;
}


bool string_nocase_compare(const std::string & a, const std::string & b) {
    // The size test comes first, so strings of different lengths skip both lowercase copies.
    return a.size() == b.size() && tolower_string(a) == tolower_string(b);
}


bool string_nocase_less(const std::string & a, const std::string & b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The signed cast makes bytes from 0x80 up compare below every ASCII character.
        return static_cast<signed char>(lowerChar(x)) < static_cast<signed char>(lowerChar(y));
    });
}


std::size_t string_nocase_find(const std::string & haystack, const std::string & needle) {
    // An empty haystack never matches, while an empty needle in a non-empty haystack is found at
    // 0.
    if (haystack.empty())
        return std::string::npos;
    const auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                                [](char x, char y) { return lowerChar(x) == lowerChar(y); });
    return it == haystack.end() ? std::string::npos : static_cast<std::size_t>(it - haystack.begin());
}


std::string delete_chars(const std::string & str, const std::string & chars) {
    std::string res;
    for (char c : str)
        if (chars.find(c) == std::string::npos)
            res += c;
    return res;
}


std::string read_until_char_cut(std::string & str, char c) {
    const std::size_t pos = str.find(c);
    // Without the character nothing is cut and str stays as it was; key:value at ':' returns key
    // and leaves value.
    if (pos == std::string::npos)
        return std::string();
    std::string head = str.substr(0, pos);
    str.erase(0, pos + 1);
    return head;
}


std::string replace_string(const std::string & str, const std::string & search, const std::string & replacement,
                           StringReplaceKind kind)
{
    std::string res = str;
    // Replacing a text by itself changes nothing, so a copy is returned at once.
    if (search == replacement)
        return res;
    switch (kind) {
        case REPLACE_ALL: {
            // an empty search text would match everywhere without end
            if (search.empty())
                return res;
            std::size_t pos = 0;
            while ((pos = res.find(search, pos)) != std::string::npos) {
                res.replace(pos, search.size(), replacement);
                // Searching resumes after the inserted text, so a replacement that contains the
                // search text is not replaced again: a replaced by aa in aa gives aaaa.
                pos += replacement.size();
            }
            break;
        }
        case REPLACE_FIRST:
        case REPLACE_LAST: {
            // An empty search text matches at the start for REPLACE_FIRST and at the end for
            // REPLACE_LAST, inserting the replacement there.
            const std::size_t pos = kind == REPLACE_FIRST ? res.find(search) : res.rfind(search);
            if (pos != std::string::npos)
                res.replace(pos, search.size(), replacement);
            break;
        }
        // Any other kind returns the unchanged copy.
        default:
            break;
    }
    return res;
}


unsigned int explode(const std::string & str, std::list<std::string> & tokens, char delim, bool trimTokens) {
    return explodeAtChar(str, tokens, delim, trimTokens);
}


unsigned int explode(const std::string & str, std::vector<std::string> & tokens, char delim, bool trimTokens) {
    return explodeAtChar(str, tokens, delim, trimTokens);
}


std::vector<std::string> explode(const std::string & str, char delim, int maxTokens) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : str) {
        if (c != delim) {
            token += c;
            continue;
        }
        // Empty tokens from neighbouring delimiters are skipped.
        if (token.empty())
            continue;
        tokens.push_back(token);
        token.clear();
        // Once maxTokens tokens are collected, the rest of the string is dropped: a/b/c with a
        // limit of 2 gives [a, b]. A negative limit means no limit.
        if (maxTokens >= 0 && tokens.size() >= static_cast<std::size_t>(maxTokens))
            return tokens;
    }
    if (!token.empty())
        tokens.push_back(token);
    return tokens;
}


unsigned int explode(const std::string & str, std::vector<std::string> & tokens, const std::string & delims, int flags) {
    tokens.clear();
    const bool useQuotes = (flags & EF_USE_QUOTES) != 0;
    const std::string trimChars = useQuotes ? " \t\r\n\"" : " \t\r\n";
    std::string token;
    auto take = [&]() {
        if (flags & EF_TRIM_TOKENS)
            trim(token, trimChars);
        if (!token.empty() || (flags & EF_KEEP_EMPTY_TOKENS))
            tokens.push_back(token);
        token.clear();
    };
    bool quoted = false;
    for (char c : str) {
        // The quote character itself stays in the token; only trimming with quotes enabled strips
        // it from the token's ends.
        if (useQuotes && c == '"')
            quoted = !quoted;
        if (!quoted && delims.find(c) != std::string::npos)
            take();
        else
            token += c;
    }
    // The final take() runs even for empty input, so EF_KEEP_EMPTY_TOKENS then yields one empty
    // token.
    take();
    return static_cast<unsigned int>(tokens.size());
}


unsigned int explode(const std::string & str, std::list<std::string> & tokens, std::string & delimitersFound,
                     const std::string & delims)
{
    const std::size_t maxDelimiters = 500;
    tokens.clear();
    // Entry k holds the delimiter that ended token k, and a last token without a delimiter gets '
    // '. The preset NULs mark the unused rest, and scanning stops after 500 delimiters.
    delimitersFound.assign(maxDelimiters, '\0');
    std::size_t found = 0;
    std::string token;
    for (std::size_t i = 0; i < str.size() && found < maxDelimiters; ++i) {
        if (delims.find(str[i]) == std::string::npos) {
            token += str[i];
            continue;
        }
        // Empty tokens between neighbouring delimiters are kept here: "a b\nc" at " \n" gives a,
        // b, c with delimiters ' ', '\n', ' '.
        tokens.push_back(token);
        token.clear();
        delimitersFound[found++] = str[i];
    }
    if (!token.empty()) {
        tokens.push_back(token);
        delimitersFound[found] = ' ';
    }
    if (tokens.empty())
        tokens.push_back(std::string());
    return static_cast<unsigned int>(tokens.size());
}


void explode_csv(const std::string & str, std::list<std::string> & tokens) {
    explodeCsv(str, tokens);
}


void explode_csv(const std::string & str, std::vector<std::string> & tokens) {
    explodeCsv(str, tokens);
}


unsigned int explode_in2(const std::string & str, std::vector<std::string> & tokens, char delim) {
    return explode_in2(str, tokens, std::string(1, delim));
}


unsigned int explode_in2(const std::string & str, std::vector<std::string> & tokens, const std::string & delims) {
    tokens.clear();
    // Splits at the first delimiter only: k=v=w at '=' gives [k, v=w]; without a delimiter the
    // whole string is the single token.
    const std::size_t pos = str.find_first_of(delims);
    tokens.push_back(str.substr(0, pos));
    if (pos != std::string::npos)
        tokens.push_back(str.substr(pos + 1));
    return static_cast<unsigned int>(tokens.size());
}


unsigned int count_tokens(const std::string & str) {
    std::istringstream in(str);
    std::string word;
    unsigned int count = 0;
    while (in >> word)
        ++count;
    return count;
}


void explode_section(const std::string & str, const std::string & title, std::vector<std::string> & bodies) {
    bodies.clear();
    std::istringstream in(str);
    std::string line;
    while (std::getline(in, line)) {
        // Comments are removed before trimming, so only the text before a ';' is judged.
        trim(remove_comment(line));
        if (line.empty())
            continue;
        // Each header line starts a new body, so a repeated title gives one body per occurrence;
        // text before the first header throws.
        if (keywordForm(line) == title)
            bodies.push_back(std::string());
        else if (bodies.empty())
            throw Exception("Expected keyword/section title!", "[explode_section]");
        else
            bodies.back() += line + "\n";
    }
}


void explode_section(const std::vector<std::string> & lines, const std::string & title,
                     std::vector<std::vector<std::string> > & bodies)
{
    bodies.clear();
    for (const std::string & line : lines) {
        // Unlike the string form, body lines keep their comments and surrounding whitespace.
        if (isBlank(line))
            continue;
        if (keywordForm(line) == title)
            bodies.push_back(std::vector<std::string>());
        else if (bodies.empty())
            throwMissingHeader(line, "[ZEB::explode_section]");
        else
            bodies.back().push_back(line);
    }
}


void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & titles,
                      std::vector<std::vector<std::string> > & bodies, const std::string & commentChars)
{
    bodies.clear();
    bodies.resize(titles.size());
    // titles.size() stands for 'no section yet', so any non-comment line before the first header
    // throws.
    std::size_t current = titles.size();
    for (const std::string & line : lines) {
        const std::size_t first = line.find_first_not_of(DEFAULT_TRIM_CHARS);
        if (first == std::string::npos || commentChars.find(line[first]) != std::string::npos)
            continue;
        // A repeated header continues its title's body instead of starting a new one; duplicate
        // titles resolve to the first match.
        const auto title = std::find(titles.begin(), titles.end(), keywordForm(line));
        if (title != titles.end())
            current = static_cast<std::size_t>(title - titles.begin());
        else if (current == titles.size())
            throwMissingHeader(line, "[ZEB::explode_sections]");
        else
            bodies[current].push_back(line);
    }
}


void explode_sections(std::istream & in, const std::vector<std::string> & titles,
                      std::vector<std::string> & bodies, const std::string & commentChars)
{
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    std::vector<std::vector<std::string> > sectionLines;
    explode_sections(lines, titles, sectionLines, commentChars);
    // Every title gets a body string, empty when its header never appears.
    bodies.assign(titles.size(), std::string());
    for (std::size_t i = 0; i < titles.size(); ++i)
        for (const std::string & l : sectionLines[i])
            bodies[i] += l + "\n";
}


void explode_sections(const std::string & str, const std::vector<std::string> & titles,
                      std::vector<std::string> & bodies)
{
    std::istringstream in(str);
    // Lines whose first non-blank character is ';' or '#' are comments here.
    explode_sections(in, titles, bodies, ";#");
}


template <>
bool string2val<bool>(const std::string & str) {
    // Only these four spellings are accepted, case-sensitively.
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
    // Leading whitespace and one '+' are skipped first; a value beyond the type's range fails as
    // out of range and throws.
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
    // This one spelling of NaN is matched exactly; other NaN texts go to fast_float.
    if (str == "1.#QNAN")
        return std::numeric_limits<double>::quiet_NaN();
    double val = 0;
    const fast_float::from_chars_result res = fast_float::from_chars(str.data(), str.data() + str.size(), val);
    if (res.ec != std::errc())
        throw Exception(FormatString("Could not convert '%1' into value.").arg(str), "[ZEB::string2val<double>]");
    return val;
}

std::string convertXml2Html(const std::string & str) {
    // '&' first so that the inserted entities are not escaped again
    static const std::vector<std::pair<std::string, std::string> > TABLE = {
        {"&", "&amp;"}, {"\"", "&quot;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\n", "<br>"}
    };
    std::string html = str;
    for (const auto & entry : TABLE)
        html = replace_string(html, entry.first, entry.second, REPLACE_ALL);
    return html;
}


std::string shorten_string(const std::string & str, unsigned int maxLength) {
    // Strings up to three characters longer than maxLength are kept whole, so the result may
    // exceed maxLength.
    if (str.size() <= std::size_t(maxLength) + 3)
        return str;
    if (maxLength < 3)
        return str.substr(0, maxLength);
    // The middle is replaced by '...': 20 characters at maxLength 10 give tail 3 and head 4, so 4
    // + 3 + 3 = 10 characters.
    const std::size_t tail = (maxLength - 3) / 2;
    const std::size_t head = maxLength - 3 - tail;
    return str.substr(0, head) + "..." + str.substr(str.size() - tail);
}


void break_string(const std::string & str, std::vector<std::string> & lines, int width) {
    std::list<std::string> words;
    std::string delimiters;
    // The recorded delimiters tell which words were followed by a hard line break.
    explode(str, words, delimiters, " \n");
    lines.clear();
    std::string line;
    std::size_t k = 0;
    for (const std::string & word : words) {
        // With width 10 and "aaaa bbbb cccc", "aaaa bbbb" fills exactly 10 including its trailing
        // space, cccc would need 15 and starts a new line; each line keeps a trailing space.
        if (width < static_cast<int>(word.size() + 1 + line.size())) {
            lines.push_back(line);
            line.clear();
        }
        line += word;
        // A '\n' after the word ends the line there, whatever its length.
        if (delimiters[k++] == '\n') {
            lines.push_back(line);
            line.clear();
        }
        else {
            line += ' ';
        }
    }
    // The last line is always pushed, even when empty.
    lines.push_back(line);
}


void parse_msg_string(const std::string & msg, std::string & context, std::vector<std::string> & lines,
                      int width, bool prependContext)
{
    context.clear();
    lines.clear();
    std::string text = msg;
    const std::size_t close = msg.find(']');
    if (!msg.empty() && msg[0] == '[' && close != std::string::npos) {
        const std::size_t textStart = msg.find_first_not_of(" \t", close + 1);
        if (textStart != std::string::npos) {
            // The context is the leading [...] together with the blanks after it; a message with
            // nothing after the bracket keeps no context.
            context = msg.substr(0, textStart);
            text = msg.substr(textStart);
        }
    }
    const int contextLength = static_cast<int>(context.size());
    // Room is left for the context and two spaces, but at least context length plus 20: width 80
    // with a 13-character context gives max(65, 33) = 65.
    const int wrapWidth = context.empty() ? width : std::max(width - contextLength - 2, contextLength + 20);
    break_string(text, lines, wrapWidth);
    if (!prependContext || context.empty())
        return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A trailing empty line gets no context.
        if (i + 1 == lines.size() && lines[i].empty())
            break;
        lines[i] = context + "  " + lines[i];
    }
}


std::string format_double(double val, int precision, std::ios_base::fmtflags flags, int width) {
    std::ostringstream out;
    // The flags are added to the stream's defaults, not set in their place.
    out.flags(out.flags() | flags);
    out.precision(precision);
    // The width applies only to the single value written next.
    if (width != 0)
        out.width(width);
    out << val;
    return out.str();
}


void string2valueVector(const std::string & str, std::vector<double> & values) {
    const char * const WHITESPACE = " \t\n\r";
    values.clear();
    std::size_t pos = str.find_first_not_of(WHITESPACE);
    while (pos != std::string::npos) {
        std::size_t end = str.find_first_of(WHITESPACE, pos);
        const std::string token = str.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        // the NaN spelling of string2val is no number here
        bool ok = token != "1.#QNAN";
        if (ok) {
            try {
                values.push_back(string2val<double>(token));
            }
            catch (Exception &) {
                ok = false;
            }
        }
        // The reported position is the byte offset where the token starts.
        if (!ok)
            throw Exception(FormatString("Invalid number '%1' at position %2.").arg(token).arg(static_cast<unsigned long>(pos)),
                            "[ZEB::string2valueVector]");
        pos = str.find_first_not_of(WHITESPACE, end == std::string::npos ? str.size() : end);
    }
}


namespace {

// The text between the first '(' and the first ')' when '(' comes first.
bool textInParenthesis(const std::string & str, std::string & inner) {
    const std::size_t open = str.find('(');
    const std::size_t close = str.find(')');
    // The first ')' must follow the first '(', and nesting is ignored: (a(b)c) gives a(b.
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    inner = str.substr(open + 1, close - open - 1);
    return true;
}

} // namespace


unsigned int extractFromParenthesis(const std::string & str, unsigned int defaultValue) {
    std::string inner;
    if (!textInParenthesis(str, inner))
        return defaultValue;
    return string2valDef<unsigned int>(inner, defaultValue);
}


std::pair<unsigned int, double> extractFromParenthesis(const std::string & str,
                                                       const std::pair<unsigned int, double> & defaultValue)
{
    std::string inner;
    if (!textInParenthesis(str, inner))
        return defaultValue;
    std::list<std::string> tokens;
    explode(inner, tokens, ',');
    // More than two comma-separated parts, or any failed conversion, give the default: (3,0.5)
    // gives {3, 0.5}, and (3) gives 3 with the default's second value.
    if (tokens.size() > 2)
        return defaultValue;
    try {
        const unsigned int index = string2val<unsigned int>(tokens.front());
        const double value = tokens.size() == 2 ? string2val<double>(tokens.back()) : defaultValue.second;
        return std::make_pair(index, value);
    }
    catch (Exception &) {
        return defaultValue;
    }
}


void decode_version_number(const std::string & str, unsigned int & major, unsigned int & minor,
                           unsigned int & patch)
{
    std::vector<std::string> tokens;
    explode(str, tokens, '.', true);
    // Missing parts stay 0 and parts beyond the third are ignored: 2.7 gives 2, 7, 0.
    unsigned int numbers[3] = {0, 0, 0};
    try {
        for (std::size_t i = 0; i < 3 && i < tokens.size(); ++i)
            numbers[i] = string2val<unsigned int>(tokens[i]);
    }
    catch (Exception &) {
        throw Exception(FormatString("Cannot parse version string '%1'").arg(str), "[decode_version_number]");
    }
    // The outputs are written only after every part converted, so a throw leaves them unchanged.
    major = numbers[0];
    minor = numbers[1];
    patch = numbers[2];
}


unsigned int levenshtein_distance(const std::string & a, const std::string & b) {
    if (a.empty())
        return static_cast<unsigned int>(b.size());
    if (b.empty())
        return static_cast<unsigned int>(a.size());
    // rows i-2, i-1 and i of the distance table d(i, j)
    std::vector<unsigned int> prev2(b.size() + 1), prev(b.size() + 1), cur(b.size() + 1);
    // Row 0 of the table: turning an empty prefix of a into the first j characters of b costs j
    // insertions.
    for (std::size_t j = 0; j <= b.size(); ++j)
        prev[j] = static_cast<unsigned int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        cur[0] = static_cast<unsigned int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            unsigned int d = std::min(prev[j] + 1, cur[j - 1] + 1);
            d = std::min(d, prev[j - 1] + (a[i - 1] != b[j - 1] ? 1u : 0u));
            if (i > 2 && j > 2) {
                // A swap of neighbouring characters costs 1, plus 1 for each position where the
                // exchanged characters still differ, and is tried only from the third character of
                // both strings on.
                const unsigned int exchange = prev2[j - 2] + 1 + (a[i - 2] != b[j - 1] ? 1u : 0u)
                                              + (a[i - 1] != b[j - 2] ? 1u : 0u);
                d = std::min(d, exchange);
            }
            cur[j] = d;
        }
        // Rotating the rows makes prev2 hold row i-1 and prev hold row i for the next iteration,
        // and cur is fully rewritten then; abc and abd give 1.
        prev2.swap(prev);
        prev.swap(cur);
    }
    return prev[b.size()];
}


unsigned int levenshtein_distance_min(const std::string & a, const std::string & b) {
    const std::string & shorter = a.size() <= b.size() ? a : b;
    const std::string & longer = a.size() <= b.size() ? b : a;
    // The shorter string is compared with every window of its length in the longer one: cat
    // against concatenate reaches 0 at offset 3.
    unsigned int best = levenshtein_distance(shorter, longer.substr(0, shorter.size()));
    for (std::size_t start = 1; start + shorter.size() <= longer.size(); ++start)
        best = std::min(best, levenshtein_distance(shorter, longer.substr(start, shorter.size())));
    return best;
}


bool is_valid_utf8_string(const std::string & str) {
    std::size_t i = 0;
    while (i < str.size()) {
        const unsigned char lead = static_cast<unsigned char>(str[i]);
        std::size_t extra;
        std::uint32_t cp;
        std::uint32_t minimum;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            extra = 1; cp = lead & 0x1F; minimum = 0x80;
        }
        else if ((lead & 0xF0) == 0xE0) {
            extra = 2; cp = lead & 0x0F; minimum = 0x800;
        }
        else if ((lead & 0xF8) == 0xF0) {
            extra = 3; cp = lead & 0x07; minimum = 0x10000;
        }
        else {
            return false;
        }
        // All continuation bytes must lie inside the string, the last one at index i + extra.
        if (i + extra >= str.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const unsigned char c = static_cast<unsigned char>(str[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            // For example, C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, which is at least the two-byte
            // minimum 0x80.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Rejects overlong forms (C0 80 gives 0, below 0x80), values beyond U+10FFFF, surrogates,
        // and the two noncharacters U+FFFE and U+FFFF.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)
            return false;
        i += extra + 1;
    }
    return true;
}


unsigned short HexToShort(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned short>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned short>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned short>(c - 'A' + 10);
    throw Exception("Given char does not name a hex!", "[HexToShort]");
}


unsigned short Hex2DToShort(char high, char low) {
    // '1' and '0' give 16, and 'F' and 'F' give 255; an invalid digit throws from HexToShort.
    return static_cast<unsigned short>(16 * HexToShort(high) + HexToShort(low));
}


bool isInCharType(char c, unsigned int mask) {
    const unsigned char u = static_cast<unsigned char>(c);
    if ((mask & CT_LOWER_CASE) && u >= 'a' && u <= 'z')
        return true;
    if ((mask & CT_UPPER_CASE) && u >= 'A' && u <= 'Z')
        return true;
    if ((mask & CT_DIGITS) && u >= '0' && u <= '9')
        return true;
    // The punctuation ranges cover every printable ASCII character from 33 to 126 that is neither
    // a letter nor a digit.
    if ((mask & CT_PUNCTUATION) && ((u >= 33 && u <= 47) || (u >= 58 && u <= 64) || (u >= 91 && u <= 96) ||
                                   (u >= 123 && u <= 126)))
        return true;
    return false;
}


std::string random_string(unsigned int length, unsigned int mask) {
    if (length == 0 || mask == 0)
        return std::string();
    // Masks of 16 or more return length NUL characters without drawing.
    if (mask >= 16)
        return std::string(length, '\0');
    // The generator is seeded once per process from the current time.
    static bool seeded = false;
    if (!seeded) {
        std::srand(static_cast<unsigned int>(std::time(nullptr)));
        seeded = true;
    }
    std::string str;
    while (str.size() < length) {
        // Candidates are codes 33 to 122, and only those matching the mask are kept.
        const char c = static_cast<char>(std::rand() % 90 + 33);
        if (isInCharType(c, mask))
            str += c;
    }
    return str;
}

} // namespace ZEB
