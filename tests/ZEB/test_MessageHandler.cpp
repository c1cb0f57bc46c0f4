/*
 * Checks how MessageHandler sends a message to its log file and to the console by type and level,
 * how set_console_text_color writes colour codes, and how MessageHandlerRegistry picks the current
 * handler. Most tests pair a freshly opened log file with a ConsoleCapture and compare both
 * outputs byte for byte after one msg call. The time stamp is switched off wherever exact log
 * bytes are compared.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "ZEB_MessageHandler.h"
#include "CapturingHandler.h"

using namespace ZEB;

namespace {

// Reads in binary mode so line endings reach the comparison unchanged; a file that cannot be
// opened yields an empty string.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios_base::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Redirects std::cout and std::cerr into strings while it lives.
struct ConsoleCapture {
    // Members are built in declaration order, so out and err exist before their buffers are
    // swapped into std::cout and std::cerr.
    ConsoleCapture() : oldOut(std::cout.rdbuf(out.rdbuf())), oldErr(std::cerr.rdbuf(err.rdbuf())) {}
    ~ConsoleCapture()
    {
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);
    }
    std::ostringstream out, err;
    std::streambuf *oldOut, *oldErr;
};

// A handler with a log file in a temporary folder and no time stamp.
struct LogFixture {
    // An empty time stamp format makes each log line start with the type tag, so the tests can
    // compare exact bytes; false opens the file without appending.
    LogFixture()
    {
        path = dir.path().toStdString() + "/test.log";
        handler.setTimeStampFormat("");
        std::string err;
        EXPECT_TRUE(handler.openLogFile(path, false, err)) << err;
    }
    std::string log() const { return readFile(path); }
    QTemporaryDir dir;
    std::string path;
    MessageHandler handler;
};

const std::string ESC = "\033";
const std::string BLANKS40(40, ' ');

// Pads a name to 40 characters and adds the tab that ends the column; longer names stay whole,
// e.g. "f" gets 39 blanks and a 50-character name gets only the tab.
std::string column(const std::string &name)
{
    return name + std::string(name.size() < 40 ? 40 - name.size() : 0, ' ') + "\t";
}

} // namespace

TEST(MessageHandler, LogLineWithTimeStampAndRepeatedPrefix)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/a.log";
    MessageHandler h;
    std::string err;
    ASSERT_TRUE(h.openLogFile(path, false, err));
    ConsoleCapture console;
    h.msg("a\nb\n", MSG_PROGRESS, "main", 1);
    // Only the shape of the stamp is checked, so the result does not depend on the clock.
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\t)";
    const std::string prefix = stamp + R"(\[Progress\]\tmain {36}\t)";
    // Each line of a multi-line text gets the full prefix again in the log, while the console gets
    // the plain text.
    EXPECT_TRUE(std::regex_match(readFile(path), std::regex(prefix + "a\n" + prefix + "b\n"))) << readFile(path);
    EXPECT_EQ(console.out.str(), "a\nb\n");
    EXPECT_EQ(console.err.str(), "");
}

TEST(MessageHandler, LogFileBytesByType)
{
    struct Case { std::string text; msg_type_t type; const char *function; int level; int indentation; std::string expected; };
    const std::string longName(50, 'f');
    // Progress and continued texts get no trailing newline, the other types do, even after one
    // already in the text. A null function name becomes 40 blanks, MSG_CONTINUED is written raw,
    // and two indentation steps give four blanks on every line. Progress is logged at level 2 but
    // not at 0 or 3, errors at 0 and 99, and an unknown type writes nothing.
    const Case cases[] = {
        { "p", MSG_PROGRESS, "main", 1, 0, "[Progress]\t" + column("main") + "p" },
        { "p", MSG_PROGRESS, nullptr, 1, 0, "[Progress]\t" + BLANKS40 + "\tp" },
        { "p", MSG_PROGRESS, longName.c_str(), 1, 0, "[Progress]\t" + longName + "\tp" },
        { "raw", MSG_CONTINUED, "main", 1, 2, "raw" },
        { "w", MSG_WARNING, "f", 2, 0, "[Warning ]\t" + column("f") + "w\n" },
        { "w\n", MSG_WARNING, "f", 2, 0, "[Warning ]\t" + column("f") + "w\n\n" },
        { "e", MSG_ERROR, "f", 99, 0, "[Error   ]\t" + column("f") + "e\n" },
        { "e", MSG_ERROR, "f", 0, 0, "[Error   ]\t" + column("f") + "e\n" },
        { "d", MSG_DEBUG, "f", 99, 0, "[Debug   ]\t" + column("f") + "d\n" },
        { "x\ny", MSG_WARNING, "f", -1, 2,
          "[Warning ]\t" + column("f") + "    x\n[Warning ]\t" + column("f") + "    y\n" },
        { "p", MSG_PROGRESS, "f", 0, 0, "" },
        { "w", MSG_WARNING, "f", 0, 0, "" },
        { "p", MSG_PROGRESS, "f", 3, 0, "" },
        { "p", MSG_PROGRESS, "f", 2, 0, "[Progress]\t" + column("f") + "p" },
        { "p", static_cast<msg_type_t>(5), "f", 1, 0, "" },
    };
    for (const Case &c : cases) {
        LogFixture fx;
        fx.handler.setIndentation(c.indentation);
        // Captured so that console output stays out of the test run.
        ConsoleCapture console;
        fx.handler.msg(c.text, c.type, c.function, c.level);
        EXPECT_EQ(fx.log(), c.expected) << c.text << " type " << c.type << " level " << c.level;
    }
}

// Without a log file only the console is checked: warnings and debug messages go to standard
// output and errors to standard error, each framed by colour codes, which set_console_text_color
// writes to both streams.
TEST(MessageHandler, ConsoleOutputAndColours)
{
    const std::string yellow = ESC + "[01;33m", red = ESC + "[01;31m", magenta = ESC + "[01;35m",
                      white = ESC + "[22;37m";
    struct Case { std::string text; msg_type_t type; int level; int indentation; std::string out, err; };
    // On the console, indentation reaches only the first line of a progress text; warnings show at
    // level 4 but not 5, progress at 0 and 3 but not 5.
    const Case cases[] = {
        { "a\nb", MSG_PROGRESS, 1, 1, "  a\nb", "" },
        { "raw", MSG_CONTINUED, 1, 1, "raw", "" },
        { "w", MSG_WARNING, 4, 0, yellow + "w\n" + white, yellow + white },
        { "w", MSG_WARNING, 5, 0, "", "" },
        { "e", MSG_ERROR, 99, 1, red + white, red + "  e\n" + white },
        { "d", MSG_DEBUG, 99, 0, magenta + "d\n" + white, magenta + white },
        { "p", MSG_PROGRESS, 3, 0, "p", "" },
        { "p", MSG_PROGRESS, 0, 0, "p", "" },
        { "p", MSG_PROGRESS, 5, 0, "", "" },
        { "p", static_cast<msg_type_t>(5), 1, 0, "", "" },
    };
    for (const Case &c : cases) {
        MessageHandler h;
        h.setIndentation(c.indentation);
        ConsoleCapture console;
        h.msg(c.text, c.type, "f", c.level);
        EXPECT_EQ(console.out.str(), c.out) << c.text << " level " << c.level;
        EXPECT_EQ(console.err.str(), c.err) << c.text << " level " << c.level;
    }
}

// Level 5 passes the log file threshold of 5 but not the console threshold of 1; level 6 passes
// neither.
TEST(MessageHandler, VerbosityLevelsAreAdjustable)
{
    LogFixture fx;
    fx.handler.setConsoleVerbosityLevel(1);
    fx.handler.setLogfileVerbosityLevel(5);
    ConsoleCapture console;
    fx.handler.msg("deep", MSG_PROGRESS, "f", 5);
    fx.handler.msg("deeper", MSG_PROGRESS, "f", 6);
    EXPECT_EQ(console.out.str(), "");
    EXPECT_EQ(fx.log(), "[Progress]\t" + column("f") + "deep");
}

// Append mode keeps old content and adds a separator block, even to a new file; opening without
// append truncates, and after closeLogFile messages no longer reach the file.
TEST(MessageHandler, OpenLogFileFreshAndAppended)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/x.log";
    {
        std::ofstream(path) << "old\n";
    }
    MessageHandler h;
    h.setTimeStampFormat("");
    std::string err;
    ASSERT_TRUE(h.openLogFile(path, true, err));
    EXPECT_EQ(readFile(path), "old\n\n----------- continued -------------\n\n");
    ConsoleCapture console;
    h.msg("w", MSG_WARNING, "f", 1);
    EXPECT_EQ(readFile(path), "old\n\n----------- continued -------------\n\n[Warning ]\t" + column("f") + "w\n");

    ASSERT_TRUE(h.openLogFile(path, false, err));
    EXPECT_EQ(readFile(path), "");
    h.closeLogFile();
    h.msg("w", MSG_WARNING, "f", 1);
    EXPECT_EQ(readFile(path), "");

    const std::string fresh = dir.path().toStdString() + "/new.log";
    ASSERT_TRUE(h.openLogFile(fresh, true, err));
    EXPECT_EQ(readFile(fresh), "\n----------- continued -------------\n\n");
}

// An empty path succeeds, and with log file verbosity 0 a path is accepted without creating the
// file or setting err.
TEST(MessageHandler, OpenLogFileWithoutFileWanted)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/none.log";
    MessageHandler h;
    std::string err;
    EXPECT_TRUE(h.openLogFile("", false, err));
    h.setLogfileVerbosityLevel(0);
    EXPECT_TRUE(h.openLogFile(path, false, err));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_EQ(err, "");
}

TEST(MessageHandler, OpenLogFileErrorText)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/missing/sub/x.log";
    MessageHandler h;
    std::string err;
    EXPECT_FALSE(h.openLogFile(path, false, err));
    EXPECT_EQ(err, "Cannot open/create logfile '" + path + "'.");
    ConsoleCapture console;
    h.msg("e", MSG_ERROR, "f", 1); // no log file left behind: console only, no crash
    EXPECT_NE(console.err.str().find("e\n"), std::string::npos);
}

// Indices are not in terminal digit order (1 yields 34, 4 yields 31); 0 to 7 use prefix 22, 8 to
// 15 the bold prefix 01, and larger values are pinned to the codes listed.
TEST(MessageHandler, SetConsoleTextColor)
{
    struct Case { int colour; std::string expected; };
    const Case cases[] = {
        { 0, ESC + "[22;30m" }, { 1, ESC + "[22;34m" }, { 4, ESC + "[22;31m" }, { 7, ESC + "[22;37m" },
        { 8, ESC + "[01;30m" }, { 12, ESC + "[01;31m" }, { 15, ESC + "[01;37m" },
        { 16, ESC + "[01;30m" }, { 31, ESC + "[01;37m" }, { 1000, ESC + "[01;37m" },
    };
    for (const Case &c : cases) {
        ConsoleCapture console;
        set_console_text_color(static_cast<ConsoleColor>(c.colour));
        EXPECT_EQ(console.err.str(), c.expected) << c.colour;
        EXPECT_EQ(console.out.str(), c.expected) << c.colour;
    }
}

// A CapturingHandler is current while it lives; a handler destroyed while current, whether
// capturing or set by hand, is expected to give way to the default.
TEST(MessageHandlerRegistry, CurrentHandlerAndFallback)
{
    MessageHandlerRegistry &reg = MessageHandlerRegistry::instance();
    MessageHandler *def = reg.messageHandler();
    ASSERT_NE(def, nullptr);
    {
        CapturingHandler capture;
        EXPECT_EQ(reg.messageHandler(), &capture);
        reg.messageHandler()->msg("hello", MSG_WARNING, "fn", 1);
        ASSERT_EQ(capture.messages.size(), 1u);
        EXPECT_EQ(capture.messages[0], (CapturedMessage{ "hello", MSG_WARNING, "fn", 1 }));
    }
    EXPECT_EQ(reg.messageHandler(), def); // destroyed handler is no longer current
    {
        MessageHandler other;
        reg.setMessageHandler(&other);
        reg.setDefaultMsgHandler();
        EXPECT_EQ(reg.messageHandler(), def);
        // Setting other again just before it goes out of scope checks that its destruction removes
        // it from the registry.
        reg.setMessageHandler(&other);
    }
    EXPECT_EQ(reg.messageHandler(), def);
}
