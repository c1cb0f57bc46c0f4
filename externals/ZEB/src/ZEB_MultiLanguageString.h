#ifndef ZEB_MultiLanguageStringH
#define ZEB_MultiLanguageStringH

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ZEB {

/*! One text in several languages, a map from language id to text.

    The encoded form reads 'de:Hallo|en:Hello'. The id "all" holds the text
    meant for every language; every object has such an entry.
*/
class MultiLanguageString {
public:
    /*! Built from an encoded text, see setEncodedString(). */
    explicit MultiLanguageString(const std::string & encodedText = std::string());

    /*! Rebuilds the map from the encoded text; "all" becomes the unchanged text. */
    void setEncodedString(const std::string & encodedText);

    /*! Parses the encoded form into langMap. Entries are separated by '|' and
        read id:text. An entry shorter than 3 characters or an id that is not
        two characters long makes the whole text the single "all" entry.
    */
    static void explodeLangIDString(const std::string & encodedText, std::map<std::string, std::string> & langMap);

    /*! The entries other than "all" in id order as 'DE: Hallo |EN: Hello'. */
    static std::string composeLangIDString(const std::map<std::string, std::string> & langMap);

    /*! Sets the text of one language; a text of blanks only removes it.
        Throws Exception for the id "all". */
    void setString(const std::string & text, const std::string & languageID);

    /*! Composes the language entries into the "all" text, unless there are none. */
    void createAllString();

    /*! The text of the language; when missing, the "all" text if useAllIfMissing,
        else an empty text. Throws Exception for the id "all". */
    std::string string(const std::string & languageID, bool useAllIfMissing) const;
    /*! The text of the language, else of the fallback language (id used as
        passed), else the "all" text. Throws Exception for the id "all". */
    std::string string(const std::string & languageID, const std::string & fallbackLanguageID) const;
    /*! Keeps a string literal as fallback id from turning into the bool form. */
    std::string string(const std::string & languageID, const char * fallbackLanguageID) const {
        return string(languageID, std::string(fallbackLanguageID));
    }

    /*! Whether the language has an entry; always false for "all". */
    bool hasLanguage(const std::string & languageID) const;

    /*! Adds every id except "all" to the set. */
    void languages(std::set<std::string> & langs) const;
    /*! The ids except "all", sorted. */
    std::vector<std::string> languages() const;

    /*! Removes all languages; "all" becomes empty. */
    void clear();

    /*! Writes an 8-byte entry count and each (id, text) as binary strings. */
    void writeBinary(std::ostream & out) const;
    /*! Reads what writeBinary wrote and stores each pair, keeping entries
        absent from the stream. Texts longer than 10000 bytes throw Exception;
        a truncated stream stops the reading and leaves the stream failed. */
    void readBinary(std::istream & in);

    /*! The process's current language id ("en" at start). */
    static std::string m_language;

private:
    friend std::ostream & operator<<(std::ostream & out, const MultiLanguageString & str);

    std::map<std::string, std::string> m_string;
};

/*! Writes the "all" text. */
std::ostream & operator<<(std::ostream & out, const MultiLanguageString & str);
/*! Reads one line as encoded text; the object is unchanged when no line can be read. */
std::istream & operator>>(std::istream & in, MultiLanguageString & str);

} // namespace ZEB

#endif // ZEB_MultiLanguageStringH
