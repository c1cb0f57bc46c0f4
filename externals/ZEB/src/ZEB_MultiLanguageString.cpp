/*
 * Keeps one text per language in a map keyed by lower-cased id, plus an "all" entry holding the
 * text for every language. Encoded texts such as 'de:Hallo|en:Hello' are split into the map.
 * Setting a language rebuilds "all" from the language entries in sorted id order. Lookups reject
 * "all" as an id and fall back to the "all" text when asked. The map can be written to and read
 * from a binary stream. Format strings built from or filled with such texts use only the English
 * entry.
 */
#include "ZEB_MultiLanguageString.h"

#include <cstdint>
#include <cstring>
#include <istream>
#include <list>
#include <ostream>

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"
#include "ZEB_InputOutput.h"
#include "ZEB_StringUtils.h"

namespace ZEB {

namespace {

const char * const ALL_ID = "all";
const unsigned int MAX_BINARY_TEXT_LENGTH = 10000;

/*! The lower-cased id; throws when it names "all". */
std::string checkedID(const std::string & languageID, const char * location) {
    std::string id = tolower_string(languageID);
    if (id == ALL_ID)
        throw Exception("Cannot use 'all' as language ID for MultiLanguageString.", location);
    return id;
}

} // namespace


std::string MultiLanguageString::m_language = "en";


MultiLanguageString::MultiLanguageString(const std::string & encodedText) {
    setEncodedString(encodedText);
}


void MultiLanguageString::setEncodedString(const std::string & encodedText) {
    explodeLangIDString(encodedText, m_string);
    // This overwrites whatever the parser put under "all" with the original text. A successful
    // parse thus keeps both the single languages and the full encoded text.
    m_string[ALL_ID] = encodedText;
}


void MultiLanguageString::explodeLangIDString(const std::string & encodedText,
                                              std::map<std::string, std::string> & langMap)
{
    langMap.clear();
    if (encodedText.empty())
        return;
    std::list<std::string> entries;
    explode(encodedText, entries, '|');
    // not in the encoded form: the whole text is meant for every language
    auto takeAsAll = [&]() {
        langMap.clear();
        langMap[ALL_ID] = encodedText;
    };
    for (std::string entry : entries) {
        trim(entry);
        // Checked after trimming. An empty piece, as in "de:Hallo||en:Hello", is too short and
        // turns the whole text into one "all" entry.
        if (entry.size() < 3) {
            takeAsAll();
            return;
        }
        const std::size_t colon = entry.find(':');
        // Pieces without a colon are skipped, as are pieces with an empty text. Neither case
        // discards the other languages.
        if (colon == std::string::npos)
            continue;
        const std::string id = tolower_string(entry.substr(0, colon));
        const std::string text = trim_copy(entry.substr(colon + 1));
        if (text.empty())
            continue;
        // For example, "Note: read this" gives the id "note", which is not two characters long, so
        // the whole text counts as a plain text for all languages.
        if (id.size() != 2) {
            takeAsAll();
            return;
        }
        langMap[id] = text;
    }
}


std::string MultiLanguageString::composeLangIDString(const std::map<std::string, std::string> & langMap) {
    std::string composed;
    for (const auto & entry : langMap) {
        if (entry.first == ALL_ID)
            continue;
        if (!composed.empty())
            composed += " |";
        // For example, {de: Hallo, en: Hello} gives "DE: Hallo |EN: Hello". Parsing trims the
        // pieces and lower-cases the ids, so this composed form reads back to the same map.
        composed += toupper_string(entry.first) + ": " + entry.second;
    }
    return composed;
}


void MultiLanguageString::setString(const std::string & text, const std::string & languageID) {
    const std::string id = checkedID(languageID, "[MultiLanguageString::setString]");
    if (trim_copy(text).empty())
        m_string.erase(id);
    else
        m_string[id] = text;
    createAllString();
}


void MultiLanguageString::createAllString() {
    const std::string composed = composeLangIDString(m_string);
    // Removing the last language leaves "all" at its previous value, not empty.
    if (!composed.empty())
        m_string[ALL_ID] = composed;
}


std::string MultiLanguageString::string(const std::string & languageID, bool useAllIfMissing) const {
    const std::string id = checkedID(languageID, "[MultiLanguageString::string]");
    auto it = m_string.find(id);
    if (it != m_string.end())
        return it->second;
    // at() is used because every constructed object has an "all" entry.
    return useAllIfMissing ? m_string.at(ALL_ID) : std::string();
}


std::string MultiLanguageString::string(const std::string & languageID, const std::string & fallbackLanguageID) const {
    const std::string id = checkedID(languageID, "[MultiLanguageString::string]");
    auto it = m_string.find(id);
    if (it == m_string.end())
        it = m_string.find(fallbackLanguageID);
    if (it == m_string.end())
        it = m_string.find(ALL_ID);
    return it->second;
}


bool MultiLanguageString::hasLanguage(const std::string & languageID) const {
    const std::string id = tolower_string(languageID);
    return id != ALL_ID && m_string.count(id) > 0;
}


void MultiLanguageString::languages(std::set<std::string> & langs) const {
    for (const auto & entry : m_string)
        if (entry.first != ALL_ID)
            langs.insert(entry.first);
}


std::vector<std::string> MultiLanguageString::languages() const {
    std::set<std::string> langs;
    languages(langs);
    return std::vector<std::string>(langs.begin(), langs.end());
}


void MultiLanguageString::clear() {
    m_string.clear();
    m_string[ALL_ID] = std::string();
}


void MultiLanguageString::writeBinary(std::ostream & out) const {
    // The count includes the "all" entry. It is stored as 8 bytes in machine byte order.
    const std::uint64_t count = m_string.size();
    char buf[8];
    std::memcpy(buf, &count, 8);
    out.write(buf, 8);
    for (const auto & entry : m_string) {
        write_string_binary(out, entry.first);
        write_string_binary(out, entry.second);
    }
}


void MultiLanguageString::readBinary(std::istream & in) {
    char buf[8];
    if (!in.read(buf, 8))
        return;
    std::uint64_t count;
    std::memcpy(&count, buf, 8);
    // the count comes from the file: stop as soon as the stream runs dry
    for (std::uint64_t i = 0; i < count; ++i) {
        std::string id, text;
        read_string_binary(in, id, MAX_BINARY_TEXT_LENGTH);
        read_string_binary(in, text, MAX_BINARY_TEXT_LENGTH);
        // Checked only after both strings are read, so a pair cut short by the end of the stream
        // is never stored. Pairs read before it remain in the map.
        if (!in)
            return;
        m_string[id] = text;
    }
}


std::ostream & operator<<(std::ostream & out, const MultiLanguageString & str) {
    return out << str.m_string.at(ALL_ID);
}


std::istream & operator>>(std::istream & in, MultiLanguageString & str) {
    std::string line;
    // The whole line, blanks included, becomes the encoded text, so it also becomes the "all"
    // entry.
    if (std::getline(in, line))
        str.setEncodedString(line);
    return in;
}


// Format strings built from and filled with multi-language texts use the English text.

FormatString::FormatString(const MultiLanguageString & str) :
    FormatString(str.string("en", false))
{
}


FormatString & FormatString::arg(const MultiLanguageString & str, int width) {
    // With the bool set to false, a missing English entry gives an empty text and no fallback to
    // "all".
    return arg(str.string("en", false), width);
}

} // namespace ZEB
