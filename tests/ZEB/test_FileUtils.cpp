/*
 * Tests the ZEB file helpers inside a fresh QTemporaryDir for each fixture test. It covers opening
 * and creating streams, reading a whole file or its first line, reading a limited number of bytes,
 * and the rules for numbers inside file names. The fixture's file() writes the given bytes in
 * binary mode and returns their Path, so CR and NUL reach the disk unchanged. The file-name tests
 * need no files and work on plain Path values.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "ZEB_Exception.h"
#include "ZEB_FileUtils.h"

using ZEB::Path;

namespace {

class FileUtils : public ::testing::Test {
protected:
    // Every fixture test writes into tmp, so a directory that could not be created fails the test
    // before its body runs.
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    Path file(const std::string &name, const std::string &content)
    {
        const Path p = Path(tmp.path().toStdString()) / name;
        // The temporary ofstream is flushed and closed at the end of this statement, so the file
        // is complete before its path is returned.
        std::ofstream(p.str(), std::ios_base::binary) << content;
        return p;
    }
    QTemporaryDir tmp;
};

} // namespace

TEST_F(FileUtils, OpeningStreams)
{
    const Path dir(tmp.path().toStdString());
    std::ofstream out;
    EXPECT_TRUE(ZEB::open_ofstream(out, dir / "a.txt"));
    out << "line 1\nline 2\n";
    out.close();
    std::ifstream in;
    EXPECT_TRUE(ZEB::open_ifstream(in, dir / "a.txt"));
    std::string word;
    in >> word;
    EXPECT_EQ(word, "line");

    std::ofstream appending;
    // With std::ios_base::app the new text goes after the existing two lines instead of replacing
    // them.
    EXPECT_TRUE(ZEB::open_ofstream(appending, dir / "a.txt", std::ios_base::app));
    appending << "3";
    appending.close();
    EXPECT_EQ(ZEB::file2String(dir / "a.txt"), "line 1\nline 2\n3");

    std::ifstream missing;
    EXPECT_FALSE(ZEB::open_ifstream(missing, dir / "missing.txt"));
    EXPECT_TRUE(missing.fail());

    // create_ofstream returns a stream object even when opening fails, so the caller checks its
    // state and owns the pointer.
    std::unique_ptr<std::ofstream> failed(ZEB::create_ofstream(dir / "no/such/dir/x.txt"));
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->fail());
    std::unique_ptr<std::ifstream> good(ZEB::create_ifstream(dir / "a.txt"));
    ASSERT_NE(good, nullptr);
    EXPECT_TRUE(good->good());
}

TEST_F(FileUtils, ReadingWholeFilesAndFirstLines)
{
    // read_one_line splits only at LF, so the CR before it stays in the result; a leading LF gives
    // an empty string.
    EXPECT_EQ(ZEB::read_one_line(file("crlf", "abc\r\nnext")), "abc\r");
    EXPECT_EQ(ZEB::read_one_line(file("nl", "\nsecond")), "");
    EXPECT_EQ(ZEB::read_one_line(file("single", "no newline")), "no newline");
    // An empty file and a missing file fail the same way, with a message built from the path and a
    // fixed location.
    for (const Path &p : { file("empty", ""), Path(tmp.path().toStdString()) / "missing" }) {
        try {
            ZEB::read_one_line(p);
            ADD_FAILURE() << p.str();
        }
        catch (ZEB::Exception &ex) {
            EXPECT_EQ(ex.what(), "Error reading file '" + p.str() + "'");
            EXPECT_EQ(ex.location(), "[ZEB::readFirstLine]");
        }
    }
    const std::string binary("a\0b\r\n\xff", 6);
    EXPECT_EQ(ZEB::file2String(file("bin", binary)), binary);
    // file2String returns an empty string for a missing file instead of throwing.
    EXPECT_EQ(ZEB::file2String(Path(tmp.path().toStdString()) / "missing"), "");
}

TEST_F(FileUtils, ReadSomeBytes)
{
    const Path p = file("data", "0123456789");
    // err starts non-empty to show that each successful read clears it.
    std::string err = "old";
    const struct { unsigned int count; const char *bytes; } cases[] = {
        { 4, "0123" }, { 10, "0123456789" }, { 1000000, "0123456789" }, { 0, "" },
    };
    // A count larger than the file yields the whole file, and a count of zero yields no bytes.
    for (const auto &c : cases) {
        std::vector<unsigned char> bytes = ZEB::read_some_bytes(p, c.count, err);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.count;
        EXPECT_EQ(err, "");
    }
    EXPECT_TRUE(ZEB::read_some_bytes(Path(tmp.path().toStdString()) / "missing", 4, err).empty());
    EXPECT_EQ(err, "Cannot open file");
}

TEST(FileNames, NumbersInFileNames)
{
    const struct { const char *path; unsigned int id; } ids[] = {
        { "/d/result_12.txt", 12 }, { "/d/run_7a.txt", 7 }, { "/d/run.txt", 0 }, { "/d/run_x.txt", 0 },
        { "/d/run_ 3", 3 }, { "/d/run_-3.txt", 0 },
    };
    // The ID is the unsigned number after the underscore, read up to the first non-digit. Leading
    // spaces are skipped, so 'run_ 3' gives 3. A minus sign, or no digits at all, gives 0.
    for (const auto &c : ids)
        EXPECT_EQ(ZEB::extract_ID_from_filename(Path(c.path)), c.id) << c.path;

    const struct { const char *path; unsigned int id; const char *result; } replaced[] = {
        { "/d/result_3.txt", 7, "/d/result_7.txt" },
        { "/d/result.txt", 7, "/d/result_7.txt" },
        { "/d/my_file.txt", 5, "/d/my_5.txt" },
        { "/d/name", 5, "" },
    };
    // The text from the underscore up to the extension is replaced by the new ID, and one is
    // appended when there is no underscore. A name without an extension gives an empty Path.
    for (const auto &c : replaced)
        EXPECT_EQ(ZEB::replace_ID_in_filename(Path(c.path), c.id).str(), c.result) << c.path;

    const struct { const char *path; bool found; const char *base; int number; } suffixes[] = {
        { "/d/out.dat?3", true, "/d/out.dat", 3 },
        { "/d/out.dat", false, "/d/out.dat", -1 },
        { "/d/out.dat?x", false, "/d/out.dat?x", -1 },
    };
    // A '?' followed by digits at the end is split into base and number. Without such a suffix,
    // base becomes the whole path and number stays -1.
    for (const auto &c : suffixes) {
        Path base("junk");
        int number = -1;
        EXPECT_EQ(ZEB::extract_number_suffix(Path(c.path), base, number), c.found) << c.path;
        EXPECT_EQ(base.str(), c.base) << c.path;
        EXPECT_EQ(number, c.number) << c.path;
    }
}

TEST(FileNames, UserDirectory)
{
    const passwd *entry = ::getpwuid(::getuid());
    ASSERT_NE(entry, nullptr);
    // userDirectory must agree with the home directory that the password database holds for the
    // current user.
    EXPECT_EQ(ZEB::userDirectory().str(), Path(entry->pw_dir).str());
}
