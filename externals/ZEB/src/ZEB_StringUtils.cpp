#include "ZEB_StringUtils.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <charconv>
#include <limits>

#include <fast_float/fast_float.h>

namespace ZEB {

const char * const DEFAULT_TRIM_CHARS = " \t\r";

namespace {

char lowerChar(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// A line's title form: trimmed and reduced to its keyword.
std::string keywordForm(const std::string & line) {
    std::string s = trim_copy(line);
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
    const std::size_t pos = str.find(';');
    if (pos != std::string::npos)
        str.erase(pos);
    return str;
}


bool extract_keyword(const std::string & line, std::string & keyword, std::string & value) {
    const std::size_t pos = line.find('=');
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
    return a.size() == b.size() && tolower_string(a) == tolower_string(b);
}


bool string_nocase_less(const std::string & a, const std::string & b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<signed char>(lowerChar(x)) < static_cast<signed char>(lowerChar(y));
    });
}


std::size_t string_nocase_find(const std::string & haystack, const std::string & needle) {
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
                pos += replacement.size();
            }
            break;
        }
        case REPLACE_FIRST:
        case REPLACE_LAST: {
            const std::size_t pos = kind == REPLACE_FIRST ? res.find(search) : res.rfind(search);
            if (pos != std::string::npos)
                res.replace(pos, search.size(), replacement);
            break;
        }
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
        if (token.empty())
            continue;
        tokens.push_back(token);
        token.clear();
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
        if (useQuotes && c == '"')
            quoted = !quoted;
        if (!quoted && delims.find(c) != std::string::npos)
            take();
        else
            token += c;
    }
    take();
    return static_cast<unsigned int>(tokens.size());
}


unsigned int explode(const std::string & str, std::list<std::string> & tokens, std::string & delimitersFound,
                     const std::string & delims)
{
    const std::size_t maxDelimiters = 500;
    tokens.clear();
    delimitersFound.assign(maxDelimiters, '\0');
    std::size_t found = 0;
    std::string token;
    for (std::size_t i = 0; i < str.size() && found < maxDelimiters; ++i) {
        if (delims.find(str[i]) == std::string::npos) {
            token += str[i];
            continue;
        }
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
        trim(remove_comment(line));
        if (line.empty())
            continue;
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
    std::size_t current = titles.size();
    for (const std::string & line : lines) {
        const std::size_t first = line.find_first_not_of(DEFAULT_TRIM_CHARS);
        if (first == std::string::npos || commentChars.find(line[first]) != std::string::npos)
            continue;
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
    bodies.assign(titles.size(), std::string());
    for (std::size_t i = 0; i < titles.size(); ++i)
        for (const std::string & l : sectionLines[i])
            bodies[i] += l + "\n";
}


void explode_sections(const std::string & str, const std::vector<std::string> & titles,
                      std::vector<std::string> & bodies)
{
    std::istringstream in(str);
    explode_sections(in, titles, bodies, ";#");
}


template <>
bool string2val<bool>(const std::string & str) {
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
    if (str == "1.#QNAN")
        return std::numeric_limits<double>::quiet_NaN();
    double val = 0;
    const fast_float::from_chars_result res = fast_float::from_chars(str.data(), str.data() + str.size(), val);
    if (res.ec != std::errc())
        throw Exception(FormatString("Could not convert '%1' into value.").arg(str), "[ZEB::string2val<double>]");
    return val;
}

} // namespace ZEB
