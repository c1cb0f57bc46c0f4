/*
 * Tests FormatString, which parses a text into literal tokens and %N placeholders and fills them
 * with the arguments added through arg, the first one going to %1. Rendering with str() keeps the
 * arguments, so it can be repeated. set and clear replace the text and += appends to it. The arg
 * overloads for integers, strings and doubles take width, alignment, format letter, precision and
 * fill. A placeholder number too large to convert throws while the text is being parsed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"

using ZEB::FormatString;

TEST(FormatString, RendersPlaceholdersAndPercentSigns)
{
    struct Case { const char *text; std::vector<std::string> args; const char *expected; };
    // A placeholder with no argument stays as written. %% gives one percent sign and stops what
    // follows from being read as a placeholder. A % with no digits after it stays literal. Leading
    // zeros are dropped, so %007 is placeholder 7 and %01 takes the first argument, while %0 is
    // not filled.
    const Case cases[] = {
        { "Unit index %1 out of range 0..%2.", { "300", "263" }, "Unit index 300 out of range 0..263." },
        { "Unit index %1 out of range 0..%2.", { "300" }, "Unit index 300 out of range 0..%2." },
        { "%2 then %1", { "a", "b" }, "b then a" },
        { "%1-%1", { "x" }, "x-x" },
        { "%1%2", { "a", "b" }, "ab" },
        { "%%1", { "a" }, "%1" },
        { "100%% sure", {}, "100% sure" },
        { "%a % b %", { "x" }, "%a % b %" },
        { "%0 stays", { "x" }, "%0 stays" },
        { "%007", {}, "%7" },
        { "%01", { "x" }, "x" },
        { "extra %1", { "a", "b", "c" }, "extra a" },
        { "", { "a" }, "" },
        { "%", {}, "%" },
    };
    for (const Case &c : cases) {
        FormatString f(c.text);
        for (const std::string &a : c.args)
            f.arg(a);
        EXPECT_EQ(f.str(), c.expected) << c.text;
        EXPECT_EQ(f.str(), c.expected) << "rendering twice must not change it: " << c.text;
    }
}

TEST(FormatString, TokensOfParsedText)
{
    // 'a%%b%12%' parses into four tokens: the literal a, a literal starting with the percent from
    // %% followed by b, placeholder 12 with empty text, and the lone trailing % as literal text
    // with index 0.
    FormatString f("a%%b%12%");
    const std::vector<FormatString::Token> &t = f.tokens();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].m_text, "a");
    EXPECT_EQ(t[1].m_text, "%b");
    EXPECT_EQ(t[2].m_text, "");
    EXPECT_EQ(t[2].m_index, 12u);
    EXPECT_EQ(t[3].m_text, "%");
    EXPECT_EQ(t[3].m_index, 0u);
}

TEST(FormatString, SetClearAndAppend)
{
    FormatString f("%1 and");
    f.arg(1);
    f += " %2";
    f.arg(2);
    EXPECT_EQ(f.str(), "1 and 2");
    f.set("new %1");
    EXPECT_EQ(f.str(), "new %1"); // set also drops the arguments
    f.clear();
    EXPECT_EQ(f.str(), "");
    // An empty FormatString joined with text gives just that text, and a filled one is rendered
    // before the text is appended.
    EXPECT_EQ(f + "!", "!");
    EXPECT_EQ(FormatString("x=%1").arg(3) + " m", "x=3 m");
    std::ostringstream out;
    out << FormatString("%1/%2").arg("a").arg("b");
    EXPECT_EQ(out.str(), "a/b");
}

TEST(FormatString, IntegerAndTextWidths)
{
    // Width pads on the left by default, and a width smaller than the text never truncates it.
    EXPECT_EQ(FormatString("%1").arg(7, 3).str(), "  7");
    EXPECT_EQ(FormatString("%1").arg(-7, 4).str(), "  -7");
    EXPECT_EQ(FormatString("%1").arg(-12).str(), "-12");
    EXPECT_EQ(FormatString("%1").arg(4000000000u).str(), "4000000000");
    EXPECT_EQ(FormatString("%1").arg(5u, 2).str(), " 5");
    EXPECT_EQ(FormatString("%1").arg(18000000000000000000ul, 2).str(), "18000000000000000000");
    EXPECT_EQ(FormatString("%1").arg(std::string("ab"), 5, std::ios_base::left).str(), "ab   ");
    EXPECT_EQ(FormatString("%1").arg(std::string("ab"), 5).str(), "   ab");
    // Left alignment applies only when left is the sole flag; combined with fixed, the text is
    // right-aligned again.
    EXPECT_EQ(FormatString("%1").arg(std::string("ab"), 5, std::ios_base::left | std::ios_base::fixed).str(), "   ab");
    EXPECT_EQ(FormatString("%1").arg(std::string("abcdef"), 3).str(), "abcdef");
    EXPECT_EQ(FormatString("%1").arg(std::string("abcdef"), 3, std::ios_base::left).str(), "abcdef");
}

TEST(FormatString, DoubleForms)
{
    struct Case { double v; int width; char fmt; int prec; char fill; const char *expected; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With precision -1 the 'g' form gives six significant digits and switches to exponent form
    // below 1e-4 or from 1e6 up, as printf %g does. A NaN prints as '1.#QNAN', and 'f' with
    // precision -1 gives six decimals. The unknown letter 'x' yields the general form padded to
    // the width.
    const Case cases[] = {
        { 0.1, 0, 'g', -1, ' ', "0.1" },
        { 0.00001, 0, 'g', -1, ' ', "1e-05" },
        { 0.0001, 0, 'g', -1, ' ', "0.0001" },
        { 1e6, 0, 'g', -1, ' ', "1e+06" },
        { 123456.7, 0, 'g', -1, ' ', "123457" },
        { -2.5, 0, 'g', -1, ' ', "-2.5" },
        { nan, 0, 'g', -1, ' ', "1.#QNAN" },
        { 2.5, 8, 'f', 2, '0', "00002.50" },
        { 2.5, 0, 'f', -1, ' ', "2.500000" },
        { 1234.5, 0, 'e', 3, ' ', "1.234e+03" },
        { 1234.5, 0, 'E', 2, ' ', "1.23e+03" },
        { 1234.5, 10, 'g', 3, '*', "**1.23e+03" },
        { 0.5, 6, 'x', 2, ' ', "   0.5" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatString("%1").arg(c.v, c.width, c.fmt, c.prec, c.fill).str(), c.expected) << c.expected;
}

TEST(FormatString, PlaceholderNumberTooLargeThrows)
{
    try {
        // The number after % is converted during parsing, so the constructor itself throws before
        // any argument is added.
        FormatString f("value %99999999999 here");
        FAIL() << "no exception";
    }
    catch (ZEB::Exception &ex) {
        EXPECT_STREQ(ex.what(), "Could not convert '99999999999' into value.");
        EXPECT_EQ(ex.location(), "[string2val]");
    }
    // The largest 32-bit unsigned value still converts, and with no arguments the placeholder
    // stays as written.
    EXPECT_EQ(FormatString("%4294967295").str(), "%4294967295");
}
