/*
 * Tests the ZEB binary and text I/O helpers. It covers length-prefixed strings with or without a
 * terminating NUL, vectors packed into raw memory, vectors written and parsed as text, and a
 * block-wise line reader that fills a vector or list up to a marker line. thrownError turns what a
 * call throws into a message and location pair for comparison. ShortBuffer simulates a stream that
 * claims more data than it holds. Progress and PlainOnly record the notifications the line reader
 * sends.
 */
#include <gtest/gtest.h>

#include "ExceptionHelpers.h"

#include <ZEB_Exception.h>
#include <ZEB_InputOutput.h>

#include <list>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds a byte string from small integers so length prefixes and zero bytes can be written
// inline; 0xFF is narrowed to char.
std::string bin(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}


} // namespace


TEST(InputOutput, BinaryStringLayout) {
    struct Case { std::string text; bool terminated; std::string bytes; };
    // The four-byte length comes low byte first. In the terminated form it counts the NUL, so 'ab'
    // stores 3 and an empty string stores 1.
    const Case cases[] = {
        {"", false, bin({0, 0, 0, 0})},
        {"ab", false, bin({2, 0, 0, 0, 'a', 'b'})},
        {"", true, bin({1, 0, 0, 0, 0})},
        {"ab", true, bin({3, 0, 0, 0, 'a', 'b', 0})},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text + (c.terminated ? " terminated" : ""));
        std::ostringstream out;
        if (c.terminated)
            ZEB::write_string_binary_with_termination_character(out, c.text);
        else
            ZEB::write_string_binary(out, c.text);
        EXPECT_EQ(out.str(), c.bytes);

        std::istringstream in(c.bytes);
        // back starts as 'old' so an empty result proves the reader cleared it; an exact read must
        // leave the stream good.
        std::string back = "old";
        if (c.terminated)
            ZEB::read_string_binary_with_termination_character(in, back, 100);
        else
            ZEB::read_string_binary(in, back, 100);
        EXPECT_EQ(back, c.text);
        EXPECT_TRUE(in.good());
    }
}


TEST(InputOutput, BinaryStringRoundTripOfLongTextWithZeros) {
    std::string text(200000, 'x');
    text[5] = '\0';
    text[100000] = '\xFF';
    std::stringstream buf;
    // A second string follows the long one, to show the reader stops exactly at the end of the
    // first record despite the NUL and 0xFF inside it.
    ZEB::write_string_binary(buf, text);
    ZEB::write_string_binary(buf, "next");
    std::string back;
    ZEB::read_string_binary(buf, back, 300000);
    EXPECT_EQ(back, text);
    ZEB::read_string_binary(buf, back, 10);
    EXPECT_EQ(back, "next");
}


TEST(InputOutput, BinaryStringErrors) {
    const std::string ab = bin({2, 0, 0, 0, 'a', 'b'});
    std::string s;
    std::istringstream in1(ab);
    // The maximum is inclusive: a stored length of 2 throws with maximum 1 but reads with maximum
    // 2.
    EXPECT_EQ(thrownError([&] { ZEB::read_string_binary(in1, s, 1); }),
              std::make_pair(std::string("String length exceeds given maximum!"), std::string("[read_string_binary]")));
    std::istringstream in2(ab);
    ZEB::read_string_binary(in2, s, 2);
    EXPECT_EQ(s, "ab");

    const std::string TERM = "[read_string_binary_with_termination_character]";
    struct Case { std::string bytes; unsigned int max; std::string error; };
    // Here the maximum is compared with the stored length including the terminator, so 3 exceeds
    // 2. A stored length of 0 is rejected because there is no room for the terminator.
    const Case cases[] = {
        {bin({3, 0, 0, 0, 'a', 'b', 0}), 2, "String length exceeds given maximum!"},
        {bin({0, 0, 0, 0}), 10, "Invalid string length, must be > 0!"},
        {ab, 10, "Invalid string format, missing termination character!"},  // the byte after 'a' is 'b'
    };
    for (const Case & c : cases) {
        std::istringstream in(c.bytes);
        EXPECT_EQ(thrownError([&] { ZEB::read_string_binary_with_termination_character(in, s, c.max); }),
                  std::make_pair(c.error, TERM));
    }
}


TEST(InputOutput, BinaryStringTruncatedInputStopsCleanly) {
    // damaged files: a cut length, a cut body, and a huge length with no data
    // behind it (must neither allocate that much nor loop)
    const std::string cases[] = {
        "",
        bin({2, 0}),
        bin({5, 0, 0, 0, 'a', 'b'}),
        bin({0xFF, 0xFF, 0xFF, 0x7F, 'a'}),
        bin({0xFF, 0xFF, 0xFF, 0xFF}),
    };
    // Every damaged input must leave both readers with failbit set and the target empty, even with
    // the widest maximum.
    for (const std::string & bytes : cases) {
        SCOPED_TRACE(bytes.size());
        std::istringstream in(bytes);
        std::string s = "old";
        ZEB::read_string_binary(in, s, 0xFFFFFFFFu);
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(s, "");

        std::istringstream in2(bytes);
        s = "old";
        ZEB::read_string_binary_with_termination_character(in2, s, 0xFFFFFFFFu);
        EXPECT_TRUE(in2.fail());
        EXPECT_EQ(s, "");
    }
    // the terminator itself missing
    std::istringstream in(bin({3, 0, 0, 0, 'a', 'b'}));
    std::string s;
    ZEB::read_string_binary_with_termination_character(in, s, 10);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(s, "");
}


TEST(InputOutput, VectorsInMemoryBuffers) {
    // Each vector is written as a 4-byte count followed by the raw element bytes, and w advances
    // past them. The offsets assume 8-byte double and long and a 4-byte unsigned int: 4 + 16 = 20,
    // then 20 + 4 + 12 = 36, then 36 + 4 + 4 + 8 = 52.
    char buffer[64] = {};
    char * w = buffer;
    ZEB::serialize_vector(w, std::vector<double>{1.0, 2.0});
    EXPECT_EQ(w - buffer, 4 + 16);
    ZEB::serialize_vector(w, std::vector<unsigned int>{7, 8, 9});
    EXPECT_EQ(w - buffer, 20 + 4 + 12);
    ZEB::serialize_vector(w, std::vector<long>());
    ZEB::serialize_vector(w, std::vector<long>{-5});
    EXPECT_EQ(w - buffer, 36 + 4 + 4 + 8);
    EXPECT_EQ(buffer[0], 2);    // count in machine byte order

    // deserialize_vector needs a target already of the stored size, while recreate_vector resizes
    // and overwrites the target. Both advance r by exactly what was written, so it ends at w.
    const char * r = buffer;
    std::vector<double> d(2);
    ZEB::deserialize_vector(r, d);
    EXPECT_EQ(d, (std::vector<double>{1.0, 2.0}));
    std::vector<unsigned int> u{99};
    ZEB::recreate_vector(r, u);
    EXPECT_EQ(u, (std::vector<unsigned int>{7, 8, 9}));
    std::vector<long> l{1, 2};
    ZEB::recreate_vector(r, l);
    EXPECT_TRUE(l.empty());
    ZEB::recreate_vector(r, l);
    EXPECT_EQ(l, std::vector<long>{-5});
    EXPECT_EQ(r, w);
}


TEST(InputOutput, DeserializeVectorSizeMismatch) {
    char buffer[64] = {};
    char * w = buffer;
    ZEB::serialize_vector(w, std::vector<double>{1.0, 2.0});
    ZEB::serialize_vector(w, std::vector<unsigned int>{1, 2});
    ZEB::serialize_vector(w, std::vector<long>{1, 2});

    const char * r = buffer;
    // On a size mismatch nothing is copied and r does not move, and the location names the element
    // type.
    std::vector<double> d{5, 5, 5};
    EXPECT_EQ(thrownError([&] { ZEB::deserialize_vector(r, d); }),
              std::make_pair(std::string("Invalid vector size 2, expected 3."), std::string("ZEB::deserializeVector(double)")));
    EXPECT_EQ(d, (std::vector<double>{5, 5, 5}));
    EXPECT_EQ(r, buffer);

    // The unsigned int vector starts at 4 + 2 × 8 = 20 and the long vector at 20 + 4 + 2 × 4 = 32.
    r = buffer + 20;
    std::vector<unsigned int> u;
    EXPECT_EQ(thrownError([&] { ZEB::deserialize_vector(r, u); }).second, "ZEB::deserializeVector(unsigned int)");
    r = buffer + 32;
    std::vector<long> l(1);
    EXPECT_EQ(thrownError([&] { ZEB::deserialize_vector(r, l); }).second, "ZEB::deserializeVector(long)");
    EXPECT_EQ(r, buffer + 32);
}


TEST(InputOutput, WriteAndDumpVector) {
    const double v[] = {1, 2.5};
    struct Case { std::string written; std::string expected; };
    std::ostringstream a, b, c, d;
    // With a width, write_vector pads each value to it with no separator and ends the line. The
    // form taking a name string and a std::vector separates with tabs and writes no line end.
    // dump_vector prints each value on its own line between '[ ' and ' ]'.
    ZEB::write_vector(a, 2, v, 5);
    ZEB::write_vector(b, std::string("T"), std::vector<double>{1, 2.5});
    ZEB::write_vector(c, "T", 2, v, 5);
    ZEB::dump_vector(d, "T", 2, v, 4);
    const Case cases[] = {
        {a.str(), "    1  2.5\n"},
        {b.str(), "T\t1\t2.5\t"},
        {c.str(), "T\t    1  2.5\n"},
        {d.str(), "T:\n[    1 ]\n[  2.5 ]\n"},
    };
    for (const Case & x : cases)
        EXPECT_EQ(x.written, x.expected);
}


TEST(InputOutput, ReadVector) {
    const char * SHORT = "Couldn't read a vector from string '%1'.";
    const char * INVALID = "Couldn't read a vector from string '%1': string contains invalid data.";
    struct Case { std::string text; bool ok; std::vector<double> values; const char * error; };
    // A single value or none is too short. A token that does not fully parse as a number, such as
    // 'x', '2x', '1,5' or '+-2', is invalid, and the values read before it stay in the vector.
    const Case cases[] = {
        {"1 2 3", true, {1, 2, 3}, nullptr},
        {" \t1.5e2\n-2 +3 ", true, {150, -2, 3}, nullptr},
        {"1", false, {1}, SHORT},
        {"", false, {}, SHORT},
        {"1 2 x", false, {1, 2}, INVALID},
        {"1 2x", false, {1, 2}, INVALID},
        {"1,5 2", false, {1}, INVALID},
        {"1 +-2 3", false, {1}, INVALID},   // one sign only, as a text stream reads it
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        // values starts with 42 to show it is cleared before parsing, and err is written only when
        // reading fails.
        std::vector<double> values{42};
        std::string err = "untouched";
        EXPECT_EQ(ZEB::read_vector(c.text, values, &err), c.ok);
        EXPECT_EQ(values, c.values);
        if (c.error != nullptr) {
            std::string expected = c.error;
            expected.replace(expected.find("%1"), 2, c.text);
            EXPECT_EQ(err, expected);
        }
        else {
            EXPECT_EQ(err, "untouched");
        }
        // without an error text
        EXPECT_EQ(ZEB::read_vector(c.text, values), c.ok);
    }
}


namespace {

// Records the plain calls and every fraction reported, in order.
class Progress : public ZEB::NotificationHandler {
public:
    void notify() override { ++m_plainCalls; }
    void notify(double fraction) override { m_fractions.push_back(fraction); }
    int m_plainCalls = 0;
    std::vector<double> m_fractions;
};

// Overrides only notify(), to observe what the base class does with fraction notifications.
class PlainOnly : public ZEB::NotificationHandler {
public:
    void notify() override { ++m_calls; }
    int m_calls = 0;
};

} // namespace


TEST(InputOutput, BlockLineReader) {
    struct Case { std::string text; std::vector<std::string> markers; std::vector<std::string> lines; std::string rest; };
    // Reading stops after the first line that matches a marker, as 'END x' matches END, and keeps
    // that line. Each line loses one trailing CR. Although the reader works in blocks, the stream
    // is left just after the marker line, so the rest can still be read.
    const Case cases[] = {
        {"a\r\nb\nEND x\nc\n", {"END"}, {"a", "b", "END x"}, "c\n"},
        {"a\r\nb\nEND x\nc\n", {}, {"a", "b", "END x", "c"}, ""},
        {"a\nb", {}, {"a"}, ""},                                // text after the last line feed is dropped
        {"a\nb\n", {""}, {"a"}, "b\n"},                         // an empty marker matches every line
        {"x\nSTOP\nEND\ny\n", {"END", "STOP"}, {"x", "STOP"}, "END\ny\n"},
        {std::string("a\0b\nc\r\r\n", 9), {}, {"a", "c\r"}, ""},    // a NUL ends the line; only one CR goes
        {"", {}, {}, ""},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        std::vector<std::string> lines;
        ZEB::read_string_vector_binary(in, c.markers, lines);
        EXPECT_EQ(lines, c.lines);
        std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(rest, c.rest);

        std::istringstream in2(c.text);
        std::list<std::string> list{"kept"};
        ZEB::read_string_list_binary(in2, c.markers, list);
        std::list<std::string> expected(c.lines.begin(), c.lines.end());
        expected.push_front("kept");    // the output is appended to
        EXPECT_EQ(list, expected);
    }
}


TEST(InputOutput, BlockLineReaderAcrossBlocks) {
    // header line already consumed; a CR LF pair and a line split by the 262144-byte block border
    const std::size_t BLOCK = 262144;
    std::string text = "header\n";
    const std::size_t start = text.size();
    // The first block after the header holds the a's and the CR, so the LF opens the second block;
    // the c's run from the second block into the third.
    text += std::string(BLOCK - 1, 'a') + "\r\n" + "bb" + std::string(BLOCK, 'c') + "\nlast\n";
    std::istringstream in(text);
    std::string header;
    std::getline(in, header);
    // The reader starts from the current position, so the header line must not appear among the
    // lines it returns.
    ASSERT_EQ(static_cast<std::size_t>(in.tellg()), start);

    Progress progress;
    std::vector<std::string> lines;
    ZEB::read_string_vector_binary(in, {}, lines, &progress);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(BLOCK - 1, 'a'));
    EXPECT_EQ(lines[1], "bb" + std::string(BLOCK, 'c'));
    EXPECT_EQ(lines[2], "last");
    // 3 blocks read, progress counted against (bytes / block size + 1) = 3 blocks
    EXPECT_EQ(progress.m_fractions, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));

    // the default fraction form calls the plain notification
    std::istringstream in2("a\nb\n");
    PlainOnly plain;
    std::list<std::string> list;
    ZEB::read_string_list_binary(in2, {}, list, &plain);
    // The small input fits in one block, so the default fraction form ends up calling notify()
    // once.
    EXPECT_EQ(plain.m_calls, 1);
}


namespace {

// A stream that claims 100 bytes but delivers only a few: the reader must
// report the damage instead of looping.
class ShortBuffer : public std::streambuf {
public:
    // Seeking to the end reports 100, so a size measured by seeking claims 100 bytes while
    // underflow serves only four.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        const off_type base = dir == std::ios_base::end ? 100 : dir == std::ios_base::cur ? m_pos : 0;
        m_pos = base + off;
        return m_pos;
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
        m_pos = pos;
        return pos;
    }
    // Only positions 0 to 3 deliver data, so the reader meets end of input long before the claimed
    // size.
    int_type underflow() override {
        return m_pos < 4 ? traits_type::to_int_type(m_data[m_pos]) : traits_type::eof();
    }
    // uflow advances only when a character was delivered, so repeated reads at the end keep
    // returning eof.
    int_type uflow() override {
        const int_type c = underflow();
        if (c != traits_type::eof())
            ++m_pos;
        return c;
    }
private:
    const char m_data[5] = "a\nb\n";
    off_type m_pos = 0;
};

} // namespace


TEST(InputOutput, BlockLineReaderShortStream) {
    ShortBuffer sb;
    std::istream in(&sb);
    std::vector<std::string> lines{"kept"};
    // The reader throws instead of looping, and lines keeps only its old content, so no partial
    // lines are appended.
    EXPECT_EQ(thrownError([&] { ZEB::read_string_vector_binary(in, {}, lines); }),
              std::make_pair(std::string("Couldn't read string something is wrong."), std::string("[read_string_vector_binary]")));
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});

    ShortBuffer sb2;
    std::istream in2(&sb2);
    std::list<std::string> list;
    // The list form reports the same damage under its own location.
    EXPECT_EQ(thrownError([&] { ZEB::read_string_list_binary(in2, {}, list); }).second, "[read_string_list_binary]");
}
