/*
 * Checks MultiLanguageString, which keeps one text per lower-cased two-character language id plus
 * an "all" text, across its text form, lookups, edits, stream and binary input and output, and its
 * use by FormatString. explodeLangIDString decides whether a text is in the 'id:text|id:text'
 * form. Lookups can fall back to the whole text, and setString rebuilds the "all" text from the
 * entries. The binary cases pin how far a damaged or oversized record is read before failing.
 */
#include <gtest/gtest.h>

#include <ZEB_Exception.h>
#include <ZEB_FormatString.h>
#include <ZEB_MultiLanguageString.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Map = std::map<std::string, std::string>;
using Ids = std::vector<std::string>;

// Streaming writes the "all" text, so this returns the whole composed or original text.
std::string allText(const ZEB::MultiLanguageString & s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

std::string bin(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

// Prefixes a text with its length as four bytes, lowest first, the form the binary reader expects;
// only lengths below 256 fit this helper, so longer ones are built with bin directly.
std::string binString(const std::string & text) {
    return bin({static_cast<int>(text.size()), 0, 0, 0}) + text;
}

} // namespace


TEST(MultiLanguageString, ParseEncodedForm) {
    struct Case { std::string text; Map entries; };
    // The whole text and each entry's text are trimmed and ids lower-cased, but ids themselves are
    // not trimmed. Empty texts and empty entries are skipped, the last duplicate wins, and only
    // the first ':' splits an entry.
    const Case cases[] = {
        {"de:Hallo|en:Hello", {{"de", "Hallo"}, {"en", "Hello"}}},
        {" de:Hallo ", {{"de", "Hallo"}}},
        {"DE: Hallo Welt |en:Hello", {{"de", "Hallo Welt"}, {"en", "Hello"}}},
        {"de:|en:Hello", {{"en", "Hello"}}},            // empty text ignored
        {"de:a||en:b", {{"de", "a"}, {"en", "b"}}},      // empty entry ignored
        {"de:a|noid|en:b", {{"de", "a"}, {"en", "b"}}},  // entry without ':' ignored
        {"de:a|de:b", {{"de", "b"}}},                    // later entry wins
        {"en:a:b", {{"en", "a:b"}}},
        {"xyz:|de:a", {{"de", "a"}}},                    // empty text is checked before the id
        // not in the encoded form: the whole text is the single "all" entry
        {"Hallo Welt", {}},                              // no id: nothing here, the object keeps it as "all"
        {"deu:Hallo|en:Hello", {{"all", "deu:Hallo|en:Hello"}}},
        {"a|de:x", {{"all", "a|de:x"}}},
        {"de:x|a", {{"all", "de:x|a"}}},
        {" de : Hallo ", {{"all", " de : Hallo "}}},    // the id 'de ' has three characters
        {"||", {{"all", "||"}}},
        {"", {}},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        // The stale "old" entry must vanish in every case, so the map is expected to be cleared
        // before parsing.
        Map m{{"old", "x"}};
        ZEB::MultiLanguageString::explodeLangIDString(c.text, m);
        EXPECT_EQ(m, c.entries);
    }
}


TEST(MultiLanguageString, Lookup) {
    ZEB::MultiLanguageString s("de:Hallo|en:Hello");
    EXPECT_EQ(allText(s), "de:Hallo|en:Hello");
    EXPECT_EQ(s.languages(), (Ids{"de", "en"}));

    struct Case { std::string id; bool useAll; std::string result; };
    // Ids are lower-cased before lookup; with useAll an unknown id yields the whole text,
    // otherwise an empty string.
    const Case cases[] = {
        {"DE", false, "Hallo"}, {"en", true, "Hello"}, {"fr", true, "de:Hallo|en:Hello"}, {"fr", false, ""},
    };
    for (const Case & c : cases)
        EXPECT_EQ(s.string(c.id, c.useAll), c.result) << c.id;

    // fallback id is used as passed, not lower-cased
    EXPECT_EQ(s.string("fr", "en"), "Hello");
    // 'EN' is not found as a fallback id, so the two-argument form ends at the "all" text.
    EXPECT_EQ(s.string("fr", "EN"), "de:Hallo|en:Hello");
    EXPECT_EQ(s.string("De", "en"), "Hallo");
    EXPECT_EQ(s.string("fr", std::string("en")), "Hello");

    EXPECT_TRUE(s.hasLanguage("De"));
    EXPECT_FALSE(s.hasLanguage("fr"));
    // "all" is never reported as a language, in either spelling.
    EXPECT_FALSE(s.hasLanguage("ALL"));
    EXPECT_FALSE(s.hasLanguage("all"));

    // This overload adds to what the set already holds.
    std::set<std::string> langs{"pl"};
    s.languages(langs);
    EXPECT_EQ(langs, (std::set<std::string>{"de", "en", "pl"}));

    ZEB::MultiLanguageString plain("Hallo Welt");
    EXPECT_TRUE(plain.languages().empty());
    // A plain text has no languages but is still returned through the "all" fallback.
    EXPECT_EQ(plain.string("de", true), "Hallo Welt");
    EXPECT_EQ(plain.string("de", false), "");
}


// Every way of passing "all" as an id throws with the method's location and leaves the object
// unchanged.
TEST(MultiLanguageString, AllIsNoLanguageId) {
    ZEB::MultiLanguageString s("de:Hallo");
    const std::string MSG = "Cannot use 'all' as language ID for MultiLanguageString.";
    struct Case { std::function<void()> call; const char * location; };
    const Case cases[] = {
        {[&] { s.string("all", true); }, "[MultiLanguageString::string]"},
        {[&] { s.string("ALL", "de"); }, "[MultiLanguageString::string]"},
        {[&] { s.setString("x", "All"); }, "[MultiLanguageString::setString]"},
    };
    for (const Case & c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no exception for " << c.location;
        }
        catch (ZEB::Exception & e) {
            EXPECT_EQ(std::string(e.what()), MSG);
            EXPECT_EQ(e.location(), c.location);
        }
    }
    EXPECT_EQ(allText(s), "de:Hallo");
    EXPECT_EQ(s.languages(), Ids{"de"});
}


TEST(MultiLanguageString, SetStringComposesAll) {
    ZEB::MultiLanguageString s("de:Hallo|en:Hello");
    s.setString("Bonjour", "FR");
    // The composed "all" text uses upper-case ids, ': ' after each id and ' |' between entries, in
    // id order.
    EXPECT_EQ(allText(s), "DE: Hallo |EN: Hello |FR: Bonjour");
    EXPECT_EQ(s.string("fr", false), "Bonjour");

    // A blank text removes the language instead of storing it.
    s.setString("  ", "de");
    EXPECT_FALSE(s.hasLanguage("de"));
    EXPECT_EQ(allText(s), "EN: Hello |FR: Bonjour");

    // the text is stored untrimmed
    s.setString(" Witaj ", "pl");
    EXPECT_EQ(s.string("pl", false), " Witaj ");

    // removing the last language leaves "all" as it was
    ZEB::MultiLanguageString one("en:Hello");
    one.setString("", "en");
    EXPECT_TRUE(one.languages().empty());
    EXPECT_EQ(allText(one), "en:Hello");

    // a composed text parses back to the same entries
    ZEB::MultiLanguageString back(allText(s));
    // Parsing the composed text trims each entry, so ' Witaj ' comes back as 'Witaj'.
    EXPECT_EQ(back.languages(), (Ids{"en", "fr", "pl"}));
    EXPECT_EQ(back.string("fr", false), "Bonjour");
    EXPECT_EQ(back.string("pl", false), "Witaj");

    s.clear();
    EXPECT_TRUE(s.languages().empty());
    EXPECT_EQ(allText(s), "");
}


// Each >> takes one line and replaces the whole content; once input is used up the stream fails
// and the object is kept.
TEST(MultiLanguageString, StreamInput) {
    std::istringstream in("de:Hallo|en:Hello\nHallo Welt\n");
    ZEB::MultiLanguageString s;
    in >> s;
    EXPECT_EQ(s.string("en", false), "Hello");
    in >> s;
    EXPECT_TRUE(s.languages().empty());
    EXPECT_EQ(allText(s), "Hallo Welt");
    in >> s;  // nothing left: unchanged
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(allText(s), "Hallo Welt");
}


TEST(MultiLanguageString, BinaryForm) {
    ZEB::MultiLanguageString x("x");
    std::ostringstream out;
    x.writeBinary(out);
    // The record is an eight-byte entry count, then length-prefixed id and text pairs with "all"
    // first; the count is 1 because "all" is the only entry.
    EXPECT_EQ(out.str(), bin({1, 0, 0, 0, 0, 0, 0, 0}) + binString("all") + binString("x"));

    ZEB::MultiLanguageString s("de:Hallo|en:Hello");
    std::stringstream buf;
    s.writeBinary(buf);
    // entries absent from the stream stay
    ZEB::MultiLanguageString back("pl:Witaj|en:old");
    back.readBinary(buf);
    EXPECT_EQ(back.languages(), (Ids{"de", "en", "pl"}));
    EXPECT_EQ(back.string("en", false), "Hello");
    // The "all" text from the stream replaces the old one, while pl survives from before.
    EXPECT_EQ(allText(back), "de:Hallo|en:Hello");
}


TEST(MultiLanguageString, BinaryFormDamaged) {
    const std::string pair1 = binString("de") + binString("Hallo");
    struct Case { std::string bytes; Ids languages; bool fails; };
    const Case cases[] = {
        // a huge count with one pair behind it: reads the pair and stops
        {bin({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}) + pair1, {"de"}, true},
        // a pair cut in its text is not stored
        {bin({2, 0, 0, 0, 0, 0, 0, 0}) + pair1 + binString("en") + bin({5, 0, 0, 0}) + "Hel", {"de"}, true},
        {bin({1, 0, 0}), {}, true},
        {"", {}, true},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.bytes.size());
        std::istringstream in(c.bytes);
        ZEB::MultiLanguageString s;
        // Pairs read before the failure stay stored, and the stream's fail flag shows that the
        // record was incomplete.
        s.readBinary(in);
        EXPECT_EQ(s.languages(), c.languages);
        EXPECT_EQ(in.fail(), c.fails);
    }

    // a text above 10000 bytes raises the string reader's error; pairs before it are stored
    std::istringstream in(bin({2, 0, 0, 0, 0, 0, 0, 0}) + pair1 + binString("en") +
                          bin({0x11, 0x27, 0, 0}) + std::string(10001, 'x'));
    ZEB::MultiLanguageString s;
    try {
        s.readBinary(in);
        ADD_FAILURE() << "no exception";
    }
    catch (ZEB::Exception & e) {
        EXPECT_EQ(std::string(e.what()), "String length exceeds given maximum!");
    }
    EXPECT_EQ(s.languages(), Ids{"de"});

    // exactly 10000 bytes are accepted
    ZEB::MultiLanguageString big;
    big.setString(std::string(10000, 'y'), "en");
    std::stringstream buf;
    big.writeBinary(buf);
    ZEB::MultiLanguageString back;
    EXPECT_THROW(back.readBinary(buf), ZEB::Exception);  // the composed "all" text is longer
    ZEB::MultiLanguageString ok;
    std::istringstream exact(bin({1, 0, 0, 0, 0, 0, 0, 0}) + binString("en") +
                             bin({0x10, 0x27, 0, 0}) + std::string(10000, 'y'));
    ok.readBinary(exact);
    EXPECT_EQ(ok.string("en", false).size(), 10000u);
}


TEST(MultiLanguageString, FormatStringUsesEnglishText) {
    // FormatString takes the English text of a MultiLanguageString both as format and as argument,
    // padding it when a width is given.
    const ZEB::MultiLanguageString msg("de:Wert %1|en:Value %1");
    EXPECT_EQ(ZEB::FormatString(msg).arg(3).str(), "Value 3");

    const ZEB::MultiLanguageString unit("de:Meter|en:metre");
    EXPECT_EQ(ZEB::FormatString("[%1]").arg(unit).str(), "[metre]");
    EXPECT_EQ(ZEB::FormatString("[%1]").arg(unit, 7).str(), "[  metre]");

    // no English text and no fallback to "all"
    EXPECT_EQ(ZEB::FormatString("[%1]").arg(ZEB::MultiLanguageString("de:Meter")).str(), "[]");
    // A text without an English entry gives an empty format, so nothing is left for the argument
    // to fill.
    EXPECT_EQ(ZEB::FormatString(ZEB::MultiLanguageString("plain %1")).arg(1).str(), "");
    EXPECT_EQ(ZEB::MultiLanguageString::m_language, "en");
}
