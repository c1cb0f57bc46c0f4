/*
 * Tests EOLStreamBuffer, which installs itself on an input stream for its own lifetime. While
 * installed, get, peek, getline and word extraction see CR, LF and the 0x1e record separator as
 * one line feed each. The pairs CR LF, LF CR and RS RS each also become a single line feed. The
 * helpers wrap a string in a stream, install the buffer and read through the stream, not through
 * the buffer object. Other cases cover end of input right after a pair, readRaw between lines, and
 * the stream getting its own buffer back when the object is destroyed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ZEB_EOLStreamBuffer.h"

using ZEB::EOLStreamBuffer;

namespace {

// RS is the ASCII record separator byte, which the buffer maps to a line end just like CR and LF.
const std::string CR = "\r", LF = "\n", RS = "\x1e";

// Reads everything through the buffer with get(); optionally peeks before every get.
std::string readAll(const std::string &text, bool peekFirst)
{
    std::istringstream in(text);
    EOLStreamBuffer eol(in);
    std::string out;
    for (;;) {
        // With peekFirst, the lookahead the filter reports must equal the character consumed next;
        // without it, looked is never compared.
        const int looked = peekFirst ? in.peek() : 0;
        const int c = in.get();
        if (peekFirst) {
            EXPECT_EQ(looked, c) << "peek must show what get delivers";
        }
        if (c == std::char_traits<char>::eof())
            break;
        out += static_cast<char>(c);
    }
    return out;
}

std::vector<std::string> readLines(const std::string &text)
{
    std::istringstream in(text);
    EOLStreamBuffer eol(in);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(EOLStreamBuffer, MappingTable)
{
    struct Case { std::string in, out; };
    // Two different line-end characters in either order fold into one line feed, and so do two RS.
    // Two equal CR or LF characters stay two line ends. In CR RS LF neither neighbour pair folds,
    // so each character gives its own line feed.
    const Case cases[] = {
        { CR, "\n" }, { LF, "\n" }, { RS, "\n" },
        { CR + LF, "\n" }, { LF + CR, "\n" }, { RS + RS, "\n" },
        { CR + CR, "\n\n" }, { LF + LF, "\n\n" },
        { CR + LF + CR + LF, "\n\n" }, { LF + CR + LF, "\n\n" }, { RS + RS + RS, "\n\n" },
        { "A" + CR + LF + "B", "A\nB" }, { "A" + CR + CR + "B", "A\n\nB" },
        { "A" + CR + "B" + LF + "C", "A\nB\nC" }, { CR + RS + LF, "\n\n\n" },
        { "", "" }, { "plain", "plain" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(readAll(c.in, false), c.out) << "without peeking, case " << c.out;
        EXPECT_EQ(readAll(c.in, true), c.out) << "with peeking, case " << c.out;
    }
}

TEST(EOLStreamBuffer, LineAndWordReading)
{
    EXPECT_EQ(readLines("A\r\nB"), (std::vector<std::string>{ "A", "B" }));
    EXPECT_EQ(readLines("A\r\rB"), (std::vector<std::string>{ "A", "", "B" }));
    // A trailing CR LF is a single line end, so getline finds no empty last line.
    EXPECT_EQ(readLines("A\r\nB\r\n"), (std::vector<std::string>{ "A", "B" }));
    // LF CR and RS RS each count as one line end, so no empty lines appear between A, B and C.
    EXPECT_EQ(readLines("A\n\rB\x1e\x1e" "C"), (std::vector<std::string>{ "A", "B", "C" }));

    std::istringstream in("K1 v1\r\nK2\rv2\x1e");
    EOLStreamBuffer eol(in);
    std::string w, words;
    // Word extraction skips the mapped line ends as whitespace; the trailing RS is not whitespace
    // in the C locale, so without the mapping it would stick to v2.
    while (in >> w)
        words += w + "|";
    EXPECT_EQ(words, "K1|v1|K2|v2|");
}

TEST(EOLStreamBuffer, EndsWithCrLfThenEndOfInput)
{
    std::istringstream in("x\r\n");
    EOLStreamBuffer eol(in);
    EXPECT_EQ(in.get(), 'x');
    EXPECT_EQ(in.get(), '\n');
    // The LF of the final CR LF pair is consumed together with the CR, so peek already sees the
    // end of input rather than a second line feed.
    EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
    EXPECT_EQ(in.get(), std::char_traits<char>::eof());
}

TEST(EOLStreamBuffer, RemovalRestoresRawReading)
{
    std::istringstream in("a\nb\rc");
    {
        EOLStreamBuffer eol(in);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, "a");
        // While the object lives, the stream reads through it, so rdbuf returns the filter's own
        // address.
        EXPECT_EQ(static_cast<std::istream &>(in).rdbuf(), static_cast<std::streambuf *>(&eol));
    }
    // Once the scope closes the original buffer is back, so the CR between b and c comes through
    // unchanged.
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "b\rc");
}

// Binary data after a line: the rest of the line end is dropped, the data
// passes unfiltered, and line reading goes on behind it.
TEST(EOLStreamBuffer, RawReadBetweenLines)
{
    // Each line-end form is tried; whichever form ended the head line, the raw bytes must start
    // right at 'a', with no leftover part of the line end.
    for (const std::string &end : { CR + LF, LF, CR, LF + CR }) {
        std::istringstream in("head" + end + "a\r\n\x1e" "b" + "tail" + end + "next" + end);
        EOLStreamBuffer eol(in);
        std::string line;
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(line, "head");
        char data[5] = {};
        // readRaw bypasses the mapping, so CR, LF and RS arrive as they are in the data.
        EXPECT_EQ(eol.readRaw(data, 5), 5);
        EXPECT_EQ(std::string(data, 5), "a\r\n\x1e" "b");
        std::vector<std::string> rest;
        while (std::getline(in, line))
            rest.push_back(line);
        EXPECT_EQ(rest, std::vector<std::string>({"tail", "next"}));
    }
    std::istringstream shortInput("x\nab");
    EOLStreamBuffer eol(shortInput);
    std::string line;
    std::getline(shortInput, line);
    char data[8];
    // readRaw returns the count actually read, here only the two bytes left after the first line
    // out of eight requested.
    EXPECT_EQ(eol.readRaw(data, 8), 2);
}

TEST(EOLStreamBuffer, InstallsOnTheStreamBase)
{
    std::istringstream in("a\rb");
    std::basic_ios<char> &base = in;
    {
        EOLStreamBuffer eol(base);
        std::string line;
        EXPECT_TRUE(std::getline(in, line));
        EXPECT_EQ(line, "a");
    }
    EXPECT_EQ(in.get(), 'b');
}
