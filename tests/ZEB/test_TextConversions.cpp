/*
 * Checks the ZEB text conversion helpers: HTML escaping, shortening and word-wrapping of messages,
 * number formatting and parsing, values in parentheses, version strings, edit distances, UTF-8
 * validation, hex digits, character classes and random strings. Error cases go through thrownError
 * from ExceptionHelpers.h, which gives the message and location of the exception thrown. Output
 * containers start with stale content to prove that each call replaces it.
 */
#include <gtest/gtest.h>

#include "ExceptionHelpers.h"

#include <ZEB_Exception.h>
#include <ZEB_StringUtils.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;


} // namespace


TEST(TextConversions, ConvertXml2Html) {
    // '<', '>', '&' and '"' become entities and a newline becomes <br>.
    EXPECT_EQ(ZEB::convertXml2Html("a<b & \"c\"\nd"), "a&lt;b &amp; &quot;c&quot;<br>d");
    // entities already in the text are escaped once, not twice
    EXPECT_EQ(ZEB::convertXml2Html("&lt;>"), "&amp;lt;&gt;");
    EXPECT_EQ(ZEB::convertXml2Html(""), "");
}


TEST(TextConversions, ShortenString) {
    struct Case { std::string text; unsigned int max; std::string result; };
    // max-3 characters are kept around "...", and the head gets the odd one: max 10 keeps 4+3, max
    // 12 keeps 5+4. Below 3 the text is simply cut to max characters.
    const Case cases[] = {
        {"abcdefghijklmnop", 10, "abcd...nop"},     // 16 characters
        {"abcdefghijklmnop", 11, "abcd...mnop"},
        {"abcdefghijklmnop", 13, "abcdefghijklmnop"},  // at most 3 longer: unchanged
        {"abcdefghijklmnop", 12, "abcde...mnop"},
        {"abcdefghijklmnop", 3, "..."},
        {"abcdefghijklmnop", 2, "ab"},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.max);
        EXPECT_EQ(ZEB::shorten_string(c.text, c.max), c.result);
    }
}


TEST(TextConversions, BreakString) {
    struct Case { std::string text; int width; Lines lines; };
    // Words are joined greedily up to width and each one is followed by a blank, except before a
    // newline in the text; a final newline gives an empty last line.
    const Case cases[] = {
        {"aaa bbb ccc", 8, {"aaa bbb ", "ccc "}},
        {"x\ny", 80, {"x", "y "}},
        {"toolongword ab", 5, {"", "toolongword ", "ab "}},  // an over-long first word gets an empty line before it
        {"a  b", 80, {"a  b "}},                              // two blanks give an empty word
        {"x\n", 80, {"x", ""}},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        Lines lines{"old"};
        ZEB::break_string(c.text, lines, c.width);
        EXPECT_EQ(lines, c.lines);
    }
}


TEST(TextConversions, ParseMsgString) {
    std::string context = "old";
    Lines lines;
    // A leading bracketed tag and the blanks after it become the context. With the last argument
    // true, every non-empty line starts with the context plus two blanks; with false, no prefix is
    // added.
    ZEB::parse_msg_string("[Calc]  Value too high", context, lines, 40, true);
    EXPECT_EQ(context, "[Calc]  ");
    EXPECT_EQ(lines, Lines{"[Calc]    Value too high "});

    // wrap width is max(width - context - 2, context + 20): 28 here, so the text breaks
    ZEB::parse_msg_string("[Calc] aaaa bbbb cccc dddd eeee ffff", context, lines, 20, false);
    EXPECT_EQ(context, "[Calc] ");
    EXPECT_EQ(lines, (Lines{"aaaa bbbb cccc dddd eeee ", "ffff "}));

    // an empty last line is not prefixed
    ZEB::parse_msg_string("[A] x\n", context, lines, 40, true);
    EXPECT_EQ(lines, (Lines{"[A]   x", ""}));

    // no context: a bracket without text after it, or no bracket at the start
    const std::string noContext[] = {"[Calc]   ", "Value [x] y"};
    for (const std::string & msg : noContext) {
        ZEB::parse_msg_string(msg, context, lines, 80, true);
        EXPECT_EQ(context, "");
        EXPECT_EQ(lines.size(), 1u);
    }
}


TEST(TextConversions, FormatDouble) {
    // The fourth argument is a minimum field width padded on the left. Without a notation flag the
    // precision counts significant digits, so 3 gives "1.23e+03", the same text that scientific
    // gives with 2.
    EXPECT_EQ(ZEB::format_double(2.5, 3, std::ios_base::fixed, 0), "2.500");
    EXPECT_EQ(ZEB::format_double(2.5, 3, std::ios_base::fixed, 8), "   2.500");
    EXPECT_EQ(ZEB::format_double(1234.5, 2, std::ios_base::scientific, 0), "1.23e+03");
    EXPECT_EQ(ZEB::format_double(1234.5, 3, std::ios_base::fmtflags(), 0), "1.23e+03");
}


TEST(TextConversions, String2ValueVector) {
    std::vector<double> values{42};
    // Tokens are split on blanks, tabs and line ends, and each is read as a double, so trailing
    // text inside a token is ignored.
    ZEB::string2valueVector(" 1 2.5\t-3e2 ", values);
    EXPECT_EQ(values, (std::vector<double>{1, 2.5, -300}));
    ZEB::string2valueVector("", values);
    EXPECT_TRUE(values.empty());
    ZEB::string2valueVector("1kg\r\n2", values);  // text after the number inside a token is ignored
    EXPECT_EQ(values, (std::vector<double>{1, 2}));

    struct Case { std::string text; std::string token; unsigned int position; std::vector<double> before; };
    // The message quotes the bad token and contains its character offset; the vector holds only
    // the values read before it. "1.#QNAN" is refused here, although string2val<double> reads it
    // as NaN.
    const Case cases[] = {
        {"1 x 2", "x", 2, {1}},
        {"1 2 1.#QNAN", "1.#QNAN", 4, {1, 2}},
        {"  +5", "+5", 2, {}},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        auto err = thrownError([&] { ZEB::string2valueVector(c.text, values); });
        EXPECT_EQ(err.second, "[ZEB::string2valueVector]");
        EXPECT_NE(err.first.find("'" + c.token + "'"), std::string::npos) << err.first;
        EXPECT_NE(err.first.find(std::to_string(c.position)), std::string::npos) << err.first;
        EXPECT_EQ(values, c.before);
    }
}


TEST(TextConversions, ExtractFromParenthesis) {
    struct Case { std::string text; unsigned int result; };
    // The number inside the first "(...)" is returned; non-numeric contents, ')' before '(' and
    // missing or empty parentheses all fall back to the default 7.
    const Case cases[] = {
        {"Layer (3)", 3}, {"Layer (x)", 7}, {")(", 7}, {"Layer 3", 7}, {"()", 7}, {"a(12)b(4)", 12},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZEB::extractFromParenthesis(c.text, 7u), c.result);
    }

    using Pair = std::pair<unsigned int, double>;
    const Pair def(9, 1.5);
    struct PairCase { std::string text; Pair result; };
    // The contents split at commas, skipping empty tokens. One or two tokens are accepted, the
    // second defaulting to def.second, and any failing conversion returns def as a whole.
    const PairCase pairCases[] = {
        {"p(2,0.5)", Pair(2, 0.5)},
        {"p(4)", Pair(4, 1.5)},
        {"p(2, 0.5)", def},     // the blank before 0.5 makes the double conversion fail
        {"p(2,0.5,1)", def},
        {"p(x,0.5)", def},
        {"p(2,,0.5)", Pair(2, 0.5)}, // empty tokens are skipped
        {"p2,0.5", def},
    };
    for (const PairCase & c : pairCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZEB::extractFromParenthesis(c.text, def), c.result);
    }
}


TEST(TextConversions, DecodeVersionNumber) {
    struct Case { std::string text; unsigned int major, minor, patch; };
    // Parts are separated by '.', blanks around them are ignored, missing parts become 0, and
    // anything after the third part is not read.
    const Case cases[] = {
        {"2.4", 2, 4, 0}, {" 1 . 9 . 3 ", 1, 9, 3}, {"7", 7, 0, 0}, {"1.2.3.x", 1, 2, 3},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        unsigned int major = 99, minor = 99, patch = 99;
        ZEB::decode_version_number(c.text, major, minor, patch);
        EXPECT_EQ(major, c.major);
        EXPECT_EQ(minor, c.minor);
        EXPECT_EQ(patch, c.patch);
    }
    // Nothing is written on failure: major stays 99 even for "2.x", whose first part is valid.
    for (const std::string bad : {"2.x", "", "a.1"}) {
        unsigned int major = 99, minor = 99, patch = 99;
        EXPECT_EQ(thrownError([&] { ZEB::decode_version_number(bad, major, minor, patch); }),
                  std::make_pair("Cannot parse version string '" + bad + "'", std::string("[decode_version_number]")));
        EXPECT_EQ(major, 99u);
    }
}


TEST(TextConversions, LevenshteinDistance) {
    struct Case { std::string a, b; unsigned int distance; unsigned int minDistance; };
    // levenshtein_distance counts insertions, deletions and substitutions;
    // levenshtein_distance_min scores the shorter text against the best-matching part of the
    // longer one in either order, so "cat" in "the cat sat" scores 0.
    const Case cases[] = {
        {"flaw", "lawn", 2, 2},
        {"abcd", "abdc", 1, 1},      // adjacent exchange counts once
        {"ab", "ba", 2, 2},          // but not at the first character
        {"xabc", "xacb", 1, 1},
        {"", "abc", 3, 0},
        {"abc", "", 3, 0},          // an empty window matches the empty text
        {"kitten", "sitting", 3, 2},
        {"cat", "the cat sat", 8, 0},
        {"the cat sat", "cat", 8, 0},
        {"dog", "the cat sat", 11, 3},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.a + "/" + c.b);
        EXPECT_EQ(ZEB::levenshtein_distance(c.a, c.b), c.distance);
        EXPECT_EQ(ZEB::levenshtein_distance_min(c.a, c.b), c.minDistance);
    }
}


TEST(TextConversions, IsValidUtf8) {
    struct Case { std::string text; bool valid; };
    const Case cases[] = {
        {"", true},
        {"Gr\xC3\xBC\xC3\x9F" "e", true},          // UTF-8
        {"Gr\xFC\xDF" "e", false},                 // the same in ISO 8859-1
        {"\xC0\x80", false},                       // overlong NUL
        {"\xE0\x9F\xBF", false},                   // overlong 3-byte form
        {"\xED\xA0\x80", false},                   // surrogate
        {"\xEF\xBF\xBF", false},                   // U+FFFF
        {"\xEF\xBF\xBE", false},                   // U+FFFE
        {"\xEF\xBF\xBD", true},                    // U+FFFD
        {"\xF0\x9F\x98\x80", true},                // U+1F600
        {"\xF4\x90\x80\x80", false},               // above U+10FFFF
        {"\xF0\x8F\xBF\xBF", false},               // overlong 4-byte form
        {"\xE2\x82", false},                       // cut off by the end
        {"\xE2\x28\xA1", false},                   // wrong continuation byte
        {"\x80", false},                           // continuation byte in lead position
        {"\xF8\x88\x80\x80\x80", false},
        {std::string("a\0b", 3), true},
    };
    // The embedded NUL case passes, so the check walks the whole std::string length rather than
    // stopping at the first zero byte.
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZEB::is_valid_utf8_string(c.text), c.valid);
    }
}


TEST(TextConversions, HexDigits) {
    struct Case { char high, low; unsigned short value; };
    // The result is high*16+low in either letter case: 'a','0' gives 10*16 = 160 and '9','9' gives
    // 153.
    const Case cases[] = { {'F', 'F', 255}, {'f', 'f', 255}, {'0', '0', 0}, {'a', '0', 160}, {'0', 'B', 11}, {'9', '9', 153} };
    for (const Case & c : cases)
        EXPECT_EQ(ZEB::Hex2DToShort(c.high, c.low), c.value) << c.high << c.low;
    // Each bad character sits just outside a digit or letter range.
    for (char bad : {'g', 'G', ' ', '/', ':', '@'}) {
        EXPECT_EQ(thrownError([&] { ZEB::HexToShort(bad); }),
                  std::make_pair(std::string("Given char does not name a hex!"), std::string("[HexToShort]")));
    }
    // A bad second digit is reported from HexToShort, so each digit is converted through it.
    EXPECT_EQ(thrownError([] { ZEB::Hex2DToShort('1', 'x'); }).second, "[HexToShort]");
}


TEST(TextConversions, CharacterClasses) {
    // every printable ASCII character belongs to exactly one class; blank and controls to none
    for (int c = 0; c < 128; ++c) {
        int classes = 0;
        for (unsigned int bit : {1u, 2u, 4u, 8u})
            classes += ZEB::isInCharType(static_cast<char>(c), bit) ? 1 : 0;
        EXPECT_EQ(classes, (c > 32 && c < 127) ? 1 : 0) << c;
    }
    EXPECT_TRUE(ZEB::isInCharType('q', ZEB::CT_LOWER_CASE));
    EXPECT_TRUE(ZEB::isInCharType('Q', ZEB::CT_UPPER_CASE));
    EXPECT_TRUE(ZEB::isInCharType('~', ZEB::CT_PUNCTUATION));
    // Masks combine with '|', and a character matches when it lies in any selected class.
    EXPECT_TRUE(ZEB::isInCharType('7', ZEB::CT_DIGITS | ZEB::CT_LOWER_CASE));
    EXPECT_FALSE(ZEB::isInCharType('7', ZEB::CT_LOWER_CASE | ZEB::CT_UPPER_CASE));
    // A character above 127 belongs to no class, even with all four bits set.
    EXPECT_FALSE(ZEB::isInCharType('\xE4', 15));
}


TEST(TextConversions, RandomString) {
    // Zero length or an empty mask gives ""; mask 16 selects none of the four classes and yields
    // NULs of the requested length.
    EXPECT_EQ(ZEB::random_string(0, 15), "");
    EXPECT_EQ(ZEB::random_string(5, 0), "");
    EXPECT_EQ(ZEB::random_string(3, 16), std::string(3, '\0'));

    for (unsigned int mask : {1u, 2u, 4u, 8u, 5u, 15u}) {
        const std::string s = ZEB::random_string(200, mask);
        ASSERT_EQ(s.size(), 200u);
        for (char c : s) {
            EXPECT_TRUE(ZEB::isInCharType(c, mask)) << mask << " " << c;
            // '{', '|', '}' and '~' never appear, even though '~' counts as punctuation.
            EXPECT_TRUE(c != '{' && c != '|' && c != '}' && c != '~');
        }
    }
    const std::string digits = ZEB::random_string(6, ZEB::CT_DIGITS);
    EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
}
