/*
 * Exercises the ZEB string helpers through table-driven GoogleTest cases, mostly checking the
 * in-place and copying forms side by side. Tokenizer tests pass containers that already hold a
 * "stale" entry, so each check also proves the output is replaced rather than appended to. Two
 * local helpers support the checks: one lets list results be compared with the same expected
 * vectors, and the other turns a thrown ZEB Exception into its message and location so error texts
 * and locations are matched exactly. The last test covers how the section readers handle a line
 * holding only ']'.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <sstream>
#include <stdexcept>

#include "ZEB_StringUtils.h"

using namespace ZEB;
using Strings = std::vector<std::string>;

namespace {

// Copies a list into a vector so list outputs can be compared against the same expected vector
// used for the vector overloads.
Strings toVector(const std::list<std::string> &l)
{
    return Strings(l.begin(), l.end());
}

// Runs f and returns the caught exception's (what, location); empty when nothing was thrown.
template <typename F>
std::pair<std::string, std::string> caught(F f)
{
    try {
        f();
    }
    catch (Exception &ex) {
        // Only ZEB Exception is caught; any other type, such as std::out_of_range, escapes and
        // fails the test.
        return { ex.what(), ex.location() };
    }
    // Both strings are empty here, which no tested error produces, so a call that should throw but
    // does not fails the comparison.
    return {};
}

} // namespace

TEST(StringUtils, Trim)
{
    struct Case { std::string in, chars, out; };
    // The second case pins that DEFAULT_TRIM_CHARS strips the trailing blank and carriage return
    // but keeps the leading newline; an empty character set trims nothing.
    const Case cases[] = {
        { "  \t", DEFAULT_TRIM_CHARS, "" },
        { "\n a \r", DEFAULT_TRIM_CHARS, "\n a" },
        { " a b\t", DEFAULT_TRIM_CHARS, "a b" },
        { "  x  ", "", "  x  " },
        { "--x-y--", "-", "x-y" },
        { "", DEFAULT_TRIM_CHARS, "" },
    };
    for (const Case &c : cases) {
        std::string s = c.in;
        trim(s, c.chars);
        EXPECT_EQ(s, c.out) << '\'' << c.in << '\'';
        // Each case is checked twice: trim rewrites s in place, and trim_copy must give the same
        // result from the untouched input.
        EXPECT_EQ(trim_copy(c.in, c.chars), c.out);
    }
    const std::string constant = " k ";
    EXPECT_EQ(trim_copy(constant), "k");
    // trim_copy must not modify its argument, shown here on a const string.
    EXPECT_EQ(constant, " k ");
}

TEST(StringUtils, TrimKeyword)
{
    struct Case { std::string in, out; };
    // trim_keyword strips one leading '[' and one trailing ']' and then one trailing '=':
    // "[NAME=]" loses all three, "[A=B]" keeps its inner '=', " A=" keeps its leading blank and
    // ':' is never removed.
    const Case cases[] = {
        { "[MATERIAL]", "MATERIAL" }, { "[NAME=]", "NAME" }, { "NAME=", "NAME" }, { "NAME", "NAME" },
        { "NAME]", "NAME" }, { "[NAME", "NAME" }, { "NAME:", "NAME:" }, { "=", "" }, { "[", "" },
        { "[]", "" }, { "", "" }, { "=]", "" }, { " A=", " A" }, { "[A=B]", "A=B" },
    };
    for (const Case &c : cases) {
        std::string s = c.in;
        EXPECT_EQ(trim_keyword(s), c.out) << c.in;
        // The function both returns the result and rewrites its argument to the same text.
        EXPECT_EQ(s, c.out);
    }
    std::string bracket = "]";
    // A lone ']' throws std::out_of_range, unlike "[" or "=]", which both become empty.
    EXPECT_THROW(trim_keyword(bracket), std::out_of_range);
}

TEST(StringUtils, RemoveCommentAndExtractKeyword)
{
    // remove_comment cuts at the first ';' and keeps the blank before it; a line that is only a
    // comment becomes empty.
    std::string s = "WIDTH = 0.2 ; m";
    EXPECT_EQ(remove_comment(s), "WIDTH = 0.2 ");
    s = "; only a comment";
    EXPECT_EQ(remove_comment(s), "");
    s = "no comment";
    EXPECT_EQ(remove_comment(s), "no comment");

    std::string key = "old", value = "old";
    // extract_keyword splits at the first '=' and trims both sides, so later '=' signs stay in the
    // value.
    EXPECT_TRUE(extract_keyword("  A = b = c ", key, value));
    EXPECT_EQ(key, "A");
    EXPECT_EQ(value, "b = c");
    // Without '=' it returns false, clears key and puts the whole untrimmed line into value,
    // overwriting the previous contents.
    EXPECT_FALSE(extract_keyword(" no equals", key, value));
    EXPECT_EQ(key, "");
    EXPECT_EQ(value, " no equals");
}

TEST(StringUtils, CaseFunctions)
{
    EXPECT_EQ(tolower_string("AbC.T2P"), "abc.t2p");
    EXPECT_EQ(toupper_string("abc.t2p"), "ABC.T2P");
    EXPECT_TRUE(string_nocase_compare("Abc", "aBC"));
    EXPECT_TRUE(string_nocase_compare("", ""));
    EXPECT_FALSE(string_nocase_compare("abc", "abcd"));
    EXPECT_FALSE(string_nocase_compare("abc", "abd"));
    // string_nocase_less sorts a proper prefix first and treats strings equal apart from case as
    // not less.
    EXPECT_TRUE(string_nocase_less("abc", "ABCD"));
    EXPECT_FALSE(string_nocase_less("ABCD", "abc"));
    EXPECT_TRUE(string_nocase_less("Abc", "abd"));
    EXPECT_FALSE(string_nocase_less("abc", "ABC"));
    EXPECT_EQ(string_nocase_find("Hello World", "WORLD"), 6u);
    EXPECT_EQ(string_nocase_find("Hello World", "xyz"), std::string::npos);
    // An empty needle is found at 0 in non-empty text but gives npos in empty text.
    EXPECT_EQ(string_nocase_find("", ""), std::string::npos);
    EXPECT_EQ(string_nocase_find("abc", ""), 0u);
}

TEST(StringUtils, DeleteCharsAndReadUntilCharCut)
{
    EXPECT_EQ(delete_chars("a-b_c-", "-_"), "abc");
    std::string s = "key=value=x";
    // read_until_char_cut returns the text before the first separator and removes that text and
    // the separator from s; when the separator is absent it returns empty and leaves s unchanged.
    EXPECT_EQ(read_until_char_cut(s, '='), "key");
    EXPECT_EQ(s, "value=x");
    EXPECT_EQ(read_until_char_cut(s, ';'), "");
    EXPECT_EQ(s, "value=x");
    s = "=rest";
    // A leading separator yields an empty token but still consumes the separator.
    EXPECT_EQ(read_until_char_cut(s, '='), "");
    EXPECT_EQ(s, "rest");
}

TEST(StringUtils, ReplaceString)
{
    struct Case { std::string in, search, repl; StringReplaceKind kind; std::string out; };
    // REPLACE_NONE and an unknown kind value both return the input unchanged; "a" to "aa" gives
    // "aaaa", so scanning resumes after the inserted text instead of looping, and an empty search
    // string changes nothing.
    const Case cases[] = {
        { "a.b.c", ".", "/", REPLACE_ALL, "a/b/c" },
        { "a.b.c", ".", "/", REPLACE_FIRST, "a/b.c" },
        { "a.b.c", ".", "/", REPLACE_LAST, "a.b/c" },
        { "a.b.c", ".", "/", REPLACE_NONE, "a.b.c" },
        { "a.b.c", ".", "/", static_cast<StringReplaceKind>(7), "a.b.c" },
        { "aa", "a", "aa", REPLACE_ALL, "aaaa" },
        { "abc", "x", "y", REPLACE_ALL, "abc" },
        { "abab", "ab", "", REPLACE_ALL, "" },
        { "abc", "b", "b", REPLACE_ALL, "abc" },
        { "abc", "", "x", REPLACE_ALL, "abc" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(replace_string(c.in, c.search, c.repl, c.kind), c.out) << c.in << " kind " << c.kind;
}

TEST(StringUtils, ExplodeAtCharacter)
{
    struct Case { std::string in; bool trimTokens; Strings out; };
    // This overload drops empty tokens, but when nothing else is left it returns one empty token,
    // as for ",," and ""; with trimming, a blank-only token is kept as an empty string instead of
    // being dropped.
    const Case cases[] = {
        { "a,,b", false, { "a", "b" } },
        { ",,", false, { "" } },
        { "", false, { "" } },
        { " a , b ", true, { "a", "b" } },
        { " a , b ", false, { " a ", " b " } },
        { "a, ,b", true, { "a", "", "b" } },
        { "abc", false, { "abc" } },
    };
    for (const Case &c : cases) {
        // The returned count must equal the number of tokens for both the vector and the list
        // overload.
        Strings vec = { "stale" };
        std::list<std::string> lst = { "stale" };
        EXPECT_EQ(explode(c.in, vec, ',', c.trimTokens), c.out.size()) << c.in;
        EXPECT_EQ(explode(c.in, lst, ',', c.trimTokens), c.out.size()) << c.in;
        EXPECT_EQ(vec, c.out) << c.in;
        EXPECT_EQ(toVector(lst), c.out) << c.in;
    }
}

TEST(StringUtils, ExplodeWithMaximum)
{
    struct Case { std::string in; int max; Strings out; };
    // max limits the number of tokens, with -1 meaning no limit and 0 acting like 1; empty tokens
    // do not count, so "a,,b" with 2 still gives a and b. Input made only of delimiters yields no
    // tokens here.
    const Case cases[] = {
        { "a,b,c", 2, { "a", "b" } },
        { "a,,b", 2, { "a", "b" } },
        { "a,b,c", -1, { "a", "b", "c" } },
        { "a,b,c", 0, { "a" } },
        { "a,b,c", 1, { "a" } },
        { "abc", 0, { "abc" } },
        { ",,", -1, {} },
        { "", -1, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(explode(c.in, ',', c.max), c.out) << c.in << " max " << c.max;
}

TEST(StringUtils, ExplodeWithDelimiterSetAndFlags)
{
    struct Case { std::string in, delims; int flags; Strings out; };
    // Without EF_KEEP_EMPTY_TOKENS adjacent delimiters give no empty token; EF_USE_QUOTES protects
    // delimiters inside double quotes but keeps the quotes unless EF_TRIM_TOKENS is also set, and
    // a token that trims to empty is dropped.
    const Case cases[] = {
        { "a,,b", ",", 0, { "a", "b" } },
        { "a,,b", ",", EF_KEEP_EMPTY_TOKENS, { "a", "", "b" } },
        { "\"x,y\",z", ",", EF_USE_QUOTES, { "\"x,y\"", "z" } },
        { "\"x,y\",z", ",", EF_USE_QUOTES | EF_TRIM_TOKENS, { "x,y", "z" } },
        { "\"x,y\",z", ",", 0, { "\"x", "y\"", "z" } },
        { "a; b\n,c", ";,", EF_TRIM_TOKENS, { "a", "b", "c" } },
        { " \n;x", ";", EF_TRIM_TOKENS, { "x" } },
        { "", ",", 0, {} },
        { "", ",", EF_KEEP_EMPTY_TOKENS, { "" } },
    };
    for (const Case &c : cases) {
        Strings tokens = { "stale" };
        EXPECT_EQ(explode(c.in, tokens, c.delims, c.flags), c.out.size()) << c.in;
        EXPECT_EQ(tokens, c.out) << c.in << " flags " << c.flags;
    }
}

TEST(StringUtils, ExplodeRecordingDelimiters)
{
    std::list<std::string> tokens;
    std::string found;
    // This overload also writes each delimiter it meets, in order, into found: "a+b*-c" yields
    // four tokens, the empty one lying between '*' and '-'.
    EXPECT_EQ(explode("a+b*-c", tokens, found, "+-*"), 4u);
    EXPECT_EQ(toVector(tokens), (Strings{ "a", "b", "", "c" }));
    // found always ends up 500 characters long, so only its start carries the recorded delimiters.
    ASSERT_EQ(found.size(), 500u);
    EXPECT_EQ(found.substr(0, 5), std::string("+*- ") + '\0');

    EXPECT_EQ(explode("a+", tokens, found, "+"), 1u); // trailing empty token dropped
    EXPECT_EQ(toVector(tokens), (Strings{ "a" }));
    // Each call rewrites found from its start, and a NUL follows the last recorded delimiter.
    EXPECT_EQ(found[0], '+');
    EXPECT_EQ(found[1], '\0');

    // Unlike the flag-based overload, empty input gives one empty token here.
    EXPECT_EQ(explode("", tokens, found, "+"), 1u);
    EXPECT_EQ(toVector(tokens), (Strings{ "" }));

    // scanning stops after 500 delimiters; nothing can be written past the record
    EXPECT_EQ(explode(std::string(600, '+') + "tail", tokens, found, "+"), 500u);
    EXPECT_EQ(found.size(), 500u);
    // With 600 delimiters the count stops at 500 and the final slot of found holds the last
    // delimiter recorded.
    EXPECT_EQ(found.back(), '+');
}

TEST(StringUtils, ExplodeCsvAndIn2)
{
    Strings vec;
    std::list<std::string> lst;
    // explode_csv splits at commas outside quotes and keeps the quotes; it keeps an inner empty
    // field but drops the one after the final comma, giving three fields.
    const std::string csv = "a,\"b,c\",,";
    explode_csv(csv, vec);
    explode_csv(csv, lst);
    EXPECT_EQ(vec, (Strings{ "a", "\"b,c\"", "" }));
    EXPECT_EQ(toVector(lst), vec);
    // Empty input leaves the container empty.
    explode_csv("", vec);
    EXPECT_TRUE(vec.empty());

    struct Case { std::string in; Strings out; };
    // explode_in2 splits only at the first separator, so at most two tokens come back; a trailing
    // separator gives an empty second token, and no separator gives one token.
    const Case cases[] = {
        { "key=value=x", { "key", "value=x" } },
        { "abc", { "abc" } },
        { "abc=", { "abc", "" } },
        { "=v", { "", "v" } },
        { "", { "" } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(explode_in2(c.in, vec, '='), c.out.size());
        EXPECT_EQ(vec, c.out) << c.in;
    }
    // With a separator set, the first occurrence of any member wins: ':' comes before '=' in this
    // input.
    EXPECT_EQ(explode_in2("a:b=c", vec, std::string("=:")), 2u);
    EXPECT_EQ(vec, (Strings{ "a", "b=c" }));
}

TEST(StringUtils, CountTokens)
{
    EXPECT_EQ(count_tokens(""), 0u);
    EXPECT_EQ(count_tokens(" \t\n"), 0u);
    // Tokens are separated by any run of blanks, tabs or newlines, and blank-only text counts as
    // zero.
    EXPECT_EQ(count_tokens(" one two\tthree\nfour "), 4u);
}

TEST(StringUtils, ExplodeSectionFromText)
{
    Strings bodies;
    // Each "[DATA]" header or "DATA=" keyword line starts a new body. Comments after ';' are cut,
    // lines are trimmed, empty lines are skipped and each kept line ends in '\n'. "[OTHER]" names
    // another section, so it does not end the body and is kept inside the first one.
    explode_section("[DATA] ; first\n  x = 1 ; c\n\n[OTHER]\nDATA=\ny\n", "DATA", bodies);
    EXPECT_EQ(bodies, (Strings{ "x = 1\n[OTHER]\n", "y\n" }));

    // A non-comment line before the first header is an error, while comment-only lines there are
    // skipped.
    EXPECT_EQ(caught([&] { explode_section("; c\nstray\n[DATA]\n", "DATA", bodies); }),
              std::make_pair(std::string("Expected keyword/section title!"), std::string("[explode_section]")));
}

TEST(StringUtils, ExplodeSectionFromLines)
{
    std::vector<Strings> bodies;
    // The line-based overload keeps body lines verbatim, comments and blanks included, but skips
    // empty lines and the blank line before the first header.
    explode_section(Strings{ " \t", "[S]", " a ; c", "", "S=", "b" }, "S", bodies);
    EXPECT_EQ(bodies, (std::vector<Strings>{ { " a ; c" }, { "b" } }));

    EXPECT_EQ(caught([&] { explode_section(Strings{ "x", "[S]" }, "S", bodies); }),
              std::make_pair(std::string("Expected section header in first non-empty line:\n'x'"),
                             std::string("[ZEB::explode_section]")));
}

TEST(StringUtils, ExplodeSections)
{
    const Strings titles = { "A", "B", "C" };
    Strings bodies;
    // Bodies come back in the order of titles, one per title: a title seen twice appends to its
    // body, and an unused title gives "". Comment lines are dropped, but kept lines are not
    // trimmed ("y ").
    explode_sections("; header\n[A]\nx\n[B]\n  # skipped\ny \n[A]\nz", titles, bodies);
    EXPECT_EQ(bodies, (Strings{ "x\nz\n", "y \n", "" }));

    // A custom comment string replaces the default one, so ";kept" becomes body text while "%"
    // lines are dropped.
    std::istringstream in("% note\n[B]\n;kept\nv\n");
    explode_sections(in, titles, bodies, "%");
    EXPECT_EQ(bodies, (Strings{ "", ";kept\nv\n", "" }));

    std::vector<Strings> lineBodies;
    explode_sections(Strings{ "#c", "[C]", " q ", "[A]", "r" }, titles, lineBodies, "#");
    // The line overload also orders bodies by title and leaves an unused title with an empty
    // vector.
    EXPECT_EQ(lineBodies, (std::vector<Strings>{ { "r" }, {}, { " q " } }));

    const auto expected = std::make_pair(std::string("Expected section header in first non-empty line:\n'x'"),
                                         std::string("[ZEB::explode_sections]"));
    // Both overloads give the same error text and location.
    EXPECT_EQ(caught([&] { explode_sections("x\n[A]", titles, bodies); }), expected);
    EXPECT_EQ(caught([&] { explode_sections(Strings{ "x", "[A]" }, titles, lineBodies, ";"); }), expected);
}

TEST(StringUtils, String2ValBool)
{
    // Only the exact lower-case words and "1"/"0" are accepted; other case, leading blanks and
    // empty text throw.
    EXPECT_TRUE(string2val<bool>("true"));
    EXPECT_TRUE(string2val<bool>("1"));
    EXPECT_FALSE(string2val<bool>("false"));
    EXPECT_FALSE(string2val<bool>("0"));
    for (const char *bad : { "TRUE", " 1", "yes", "" })
        EXPECT_EQ(caught([&] { string2val<bool>(bad); }),
                  std::make_pair("Could not convert '" + std::string(bad) + "' into bool.",
                                 std::string("[ZEB::string2val<bool>]")));
}

TEST(StringUtils, String2ValUnsigned)
{
    struct Case { std::string in; unsigned int out; };
    // Leading blanks and '+' are accepted and trailing text is ignored; negative values, values
    // beyond the unsigned range and text without digits throw. The location is "[string2val]",
    // unlike the bool and double forms.
    const Case cases[] = { { "42", 42 }, { "  7 apples", 7 }, { "+3", 3 }, { "4294967295", 4294967295u }, { "007", 7 } };
    for (const Case &c : cases)
        EXPECT_EQ(string2val<unsigned int>(c.in), c.out) << c.in;
    for (const char *bad : { "", "abc", "-1", "4294967296", " " })
        EXPECT_EQ(caught([&] { string2val<unsigned int>(bad); }),
                  std::make_pair("Could not convert '" + std::string(bad) + "' into value.", std::string("[string2val]")))
            << bad;
}

TEST(StringUtils, String2ValDouble)
{
    struct Case { std::string in; double out; };
    // Parsing stops at the first character that cannot continue the number, so "1,5" reads as 1
    // and "2.5 kg" as 2.5; infinity spellings are accepted.
    const Case cases[] = {
        { "1e3", 1000 }, { "-.5", -0.5 }, { "3.2abc", 3.2 }, { "2.5 kg", 2.5 }, { "1,5", 1 },
        { "0.1", 0.1 }, { "-2E-2", -0.02 }, { "5.", 5 }, { "inf", std::numeric_limits<double>::infinity() },
        { "-Infinity", -std::numeric_limits<double>::infinity() },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(string2val<double>(c.in), c.out) << c.in;
        EXPECT_EQ(string2valDef<double>(c.in, 99.0), c.out) << c.in;
    }
    EXPECT_TRUE(std::isnan(string2val<double>("1.#QNAN")));
    EXPECT_TRUE(std::isnan(string2val<double>("nan")));
    // Unlike the unsigned form, a leading '+' or blank is refused here, and string2valDef returns
    // its default for the same inputs instead of throwing.
    for (const char *bad : { "+1", " 1", "", ",", "abc", "." }) {
        EXPECT_EQ(caught([&] { string2val<double>(bad); }),
                  std::make_pair("Could not convert '" + std::string(bad) + "' into value.",
                                 std::string("[ZEB::string2val<double>]")))
            << bad;
        EXPECT_EQ(string2valDef<double>(bad, -7.0), -7.0) << bad;
    }
}

TEST(StringUtils, Val2String)
{
    EXPECT_EQ(val2string(42u), "42");
    EXPECT_EQ(val2string(-17), "-17");
    EXPECT_EQ(val2string(0), "0");
    // The largest unsigned value survives a round trip through text.
    EXPECT_EQ(string2val<unsigned int>(val2string(4294967295u)), 4294967295u);
}

TEST(StringUtils, SectionReadersTakeALoneBracketAsAnOrdinaryLine)
{
    // its keyword form does not exist; the readers must still answer with their own results and errors
    Strings bodies;
    // explode_section keeps a lone ']' line as body text instead of reading it as a keyword.
    explode_section("[S]\n]\n", "S", bodies);
    EXPECT_EQ(bodies, (Strings{ "]\n" }));
    std::vector<Strings> lineBodies;
    explode_section(Strings{ "[S]", "]" }, "S", lineBodies);
    EXPECT_EQ(lineBodies, (std::vector<Strings>{ { "]" } }));
    explode_sections("[S]\n ]\n", Strings{ "S" }, bodies);
    EXPECT_EQ(bodies, (Strings{ " ]\n" }));

    EXPECT_EQ(caught([&] { explode_section("]\n[S]", "S", bodies); }).first, "Expected keyword/section title!");
    // explode_sections quotes the offending line in its message, whereas explode_section does not.
    EXPECT_EQ(caught([&] { explode_sections("]\n[S]", Strings{ "S" }, bodies); }).first,
              "Expected section header in first non-empty line:\n']'");
}
