/*
 * Tests ZEB::Path's text normalisation, joining, decomposition and file-system status queries with
 * gtest. Most tests are tables whose input strings go through constructors, assignment, joining or
 * decomposition, and the resulting str() text is compared with the expected text. The
 * PathInTempDir fixture makes a fresh QTemporaryDir the working directory, so relative paths
 * resolve inside it, and it restores the previous working directory in TearDown. Tests declare a
 * CapturingHandler before the calls under test and then inspect its messages, either to check that
 * nothing was reported or that exactly one error was.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"
#include "ZEB_Path.h"
#include "CapturingHandler.h"

using ZEB::Path;

namespace {

// Writes in binary mode so the byte count matches what fileSize() is expected to return ("hello"
// gives 5). Nothing is checked: if the file cannot be opened, the stream simply writes nothing.
void writeFile(const std::string &path, const std::string &content)
{
    std::ofstream out(path, std::ios_base::binary);
    out << content;
}

// Expects the call to throw a ZEB::Exception with this message and location.
template <typename F>
void expectException(F f, const std::string &what, const std::string &location)
{
    // If f returns normally the test is marked failed but keeps running. An exception of any other
    // type is not caught here and escapes this helper.
    try {
        f();
        ADD_FAILURE() << "no exception, expected: " << what;
    }
    catch (ZEB::Exception &ex) {
        EXPECT_EQ(ex.what(), what);
        EXPECT_EQ(ex.location(), location);
    }
}

// A temporary folder that is also the working directory while the test runs.
class PathInTempDir : public ::testing::Test {
protected:
    // The steps run in this order so the previous directory is saved before the switch. root is
    // then read back from Path::current() rather than taken from tmp.path(), so it holds the form
    // Path itself reports for the working directory.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        oldCwd = Path::current();
        ASSERT_TRUE(Path::setCurrent(Path(tmp.path().toStdString())));
        root = Path::current();
    }
    // Restores the saved directory so later tests start in the original working directory.
    void TearDown() override { Path::setCurrent(oldCwd); }

    QTemporaryDir tmp;
    Path oldCwd;
    Path root;
};

} // namespace

TEST(Path, NormalisesOnAssignment)
{
    // Surrounding whitespace is trimmed, backslashes become slashes, a drive letter is upper-cased
    // and one leading './' is stripped ('././a' keeps './a'). '..' collapses in absolute paths
    // ('/a/b/../c' gives '/a/c'), but the relative 'a/../b' and a trailing '..' as in '/a/b/..'
    // stay. Climbing above the root, as in '/../x', yields ''. Paths holding a ${..} or $(..)
    // placeholder are left uncollapsed.
    const struct { const char *in, *out; } cases[] = {
        { "  D:\\data\\file.txt\t", "D:/data/file.txt" },
        { "\r d:\\ ", "D:" },
        { " \t\r ", "" },
        { "./a", "a" },
        { "./", "." },
        { "././a", "./a" },
        { "a//", "a/" },
        { "/", "/" },
        { "a\\b\\", "a/b" },
        { "/a/b/../c", "/a/c" },
        { "/a/b/../../c", "/c" },
        { "/a/./../b", "/a/b" },
        { "/a//b/../c", "/a/c" },
        { "/a//b", "/a//b" },
        { "/a/b/..", "/a/b/.." },
        { "a/../b", "a/../b" },
        { "/../x", "" },
        { "/a/../../b", "" },
        { "D:/a/../b", "D:/b" },
        { "/a/${P}/../b", "/a/${P}/../b" },
        { "/a/$(P)/../b", "/a/$(P)/../b" },
    };
    // Each input goes through four routes: the char* constructor, the std::string constructor,
    // assignment over an existing value, and set() read back through osStr(). All four must give
    // identical text.
    for (const auto &c : cases) {
        EXPECT_EQ(Path(c.in).str(), c.out) << "constructor: '" << c.in << "'";
        EXPECT_EQ(Path(std::string(c.in)).str(), c.out) << "string constructor: '" << c.in << "'";
        Path p("x");
        p = c.in;
        EXPECT_EQ(p.str(), c.out) << "assignment: '" << c.in << "'";
        p.set(c.in);
        EXPECT_EQ(p.osStr(), c.out) << "set: '" << c.in << "'";
    }
}

TEST(Path, ValidityClearSwapAndDrive)
{
    // A default-constructed Path is invalid, and clear() later returns b to that same state.
    Path empty;
    EXPECT_FALSE(empty.isValid());
    Path a("D:/x"), b("/y");
    EXPECT_TRUE(a.isValid());
    EXPECT_TRUE(a.isAbsolute());
    EXPECT_TRUE(b.isAbsolute());
    EXPECT_FALSE(Path("y/z").isAbsolute());
    // Both 'D:/x' and '/y' are absolute, but only the first has a drive, which is returned with
    // its colon.
    EXPECT_EQ(a.drive(), "D:");
    EXPECT_EQ(b.drive(), "");
    a.swap(b);
    EXPECT_EQ(a.str(), "/y");
    EXPECT_EQ(b.str(), "D:/x");
    b.clear();
    EXPECT_FALSE(b.isValid());
}

TEST(Path, JoiningDoesNotRenormalise)
{
    // An empty right side, '.' or '/' leaves the left side unchanged, and a leading slash on the
    // right is dropped ('a' / '/b' gives 'a/b'). An empty left side produces a leading slash ('' /
    // 'b' gives '/b'), and '/' / 'b' gives '//b'. '..' is kept, as in 'a/b/../c'.
    const struct { const char *lhs, *rhs, *out; } cases[] = {
        { "a", "b", "a/b" },
        { "a", "/b", "a/b" },
        { "a", ".", "a" },
        { "a", "/", "a" },
        { "a", "", "a" },
        { "", "b", "/b" },
        { "/", "b", "//b" },
        { ".", "b", "b" },
        { "a/b", "../c", "a/b/../c" },
        { "/a/b", "../c", "/a/b/../c" },
    };
    // Every join form must give the same text: /= with a Path or with text, the free operator / in
    // all three operand combinations, and addPath().
    for (const auto &c : cases) {
        Path p(c.lhs);
        p /= Path(c.rhs);
        EXPECT_EQ(p.str(), c.out) << c.lhs << " /= Path " << c.rhs;
        Path q(c.lhs);
        q /= std::string(c.rhs);
        EXPECT_EQ(q.str(), c.out) << c.lhs << " /= text " << c.rhs;
        EXPECT_EQ((Path(c.lhs) / Path(c.rhs)).str(), c.out);
        EXPECT_EQ((Path(c.lhs) / std::string(c.rhs)).str(), c.out);
        EXPECT_EQ((std::string(c.lhs) / Path(c.rhs)).str(), c.out);
        EXPECT_EQ(Path(c.lhs).addPath(Path(c.rhs)).str(), c.out);
    }
    // a text operand is normalised before it is joined
    EXPECT_EQ((Path("a") / std::string(" .\\b\\ ")).str(), "a/b");
}

TEST(Path, PlusAppendsTrimmedTextWithoutSeparator)
{
    // operator+ trims the text and appends it straight to the last name with no separator. The
    // result is normalised, so '/a/b' + '/../c' collapses to '/a/c', whereas the / operator keeps
    // '..'.
    EXPECT_EQ((Path("a/b") + " _old").str(), "a/b_old");
    EXPECT_EQ((Path("a/b") + std::string("\t.bak\r")).str(), "a/b.bak");
    EXPECT_EQ((Path("/a/b") + "/../c").str(), "/a/c");
}

TEST(Path, Decomposition)
{
    // The extension is taken only from the file name, so 'dir.d/file' has none. A leading dot
    // counts as the separator, so '.profile' has extension 'profile' and an empty stem, while
    // 'name.' has an empty extension. A bare drive, '/' and '.' all have an empty file name.
    const struct { const char *path, *filename, *extension, *withoutExt; } cases[] = {
        { "/a/b.txt", "b.txt", "txt", "/a/b" },
        { "/x", "x", "", "/x" },
        { "x", "x", "", "x" },
        { "a.tar.gz", "a.tar.gz", "gz", "a.tar" },
        { ".profile", ".profile", "profile", "" },
        { "dir/.profile", ".profile", "profile", "dir" },
        { "name.", "name.", "", "name" },
        { "dir.d/file", "file", "", "dir.d/file" },
        { "D:", "", "", "D:" },
        { "/", "", "", "/" },
        { ".", "", "", "." },
    };
    for (const auto &c : cases) {
        const Path p(c.path);
        EXPECT_EQ(p.filename().str(), c.filename) << c.path;
        EXPECT_EQ(p.extension(), c.extension) << c.path;
        EXPECT_EQ(p.withoutExtension().str(), c.withoutExt) << c.path;
    }
}

TEST(Path, ParentPath)
{
    // A single relative name has parent '.', the one-level '/a' and '/' itself give an empty path,
    // and 'D:/x' gives the bare drive.
    const struct { const char *path, *parent; } cases[] = {
        { "a", "." },
        { "/a/b", "/a" },
        { "/a", "" },
        { "/", "" },
        { "D:/x", "D:" },
        { "a/b/c.txt", "a/b" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Path(c.path).parentPath().str(), c.parent) << c.path;
}

TEST(Path, EmptyPathAndBareDriveThrow)
{
    // extension() throws with filename()'s location tag. A bare drive throws 'No parent
    // possible.', whereas '/' returns an empty parent without throwing.
    expectException([] { Path().filename(); }, "Invalid path: ''", "[Path::filename]");
    expectException([] { Path().extension(); }, "Invalid path: ''", "[Path::filename]");
    expectException([] { Path().parentPath(); }, "Invalid path: ''", "[Path::parentPath]");
    expectException([] { Path("d:").parentPath(); }, "No parent possible.", "[Path::parentPath]");
}

TEST(Path, AddExtension)
{
    // Surrounding spaces and one leading dot of the extension are dropped, so '.txt' and ' txt '
    // both give 'a.txt' while '..x' keeps one dot. An extension of only '.' or a space adds
    // nothing. A trailing slash is removed first, so 'dir/' becomes 'dir.txt', and an empty path
    // becomes '.txt'.
    const struct { const char *path, *ext, *out; } cases[] = {
        { "a", " txt ", "a.txt" },
        { "a", ".txt", "a.txt" },
        { "a", "..x", "a..x" },
        { "a", ".", "a" },
        { "a", " ", "a" },
        { "", "txt", ".txt" },
        { "dir/", "txt", "dir.txt" },
    };
    for (const auto &c : cases) {
        Path p(c.path);
        p.addExtension(c.ext);
        EXPECT_EQ(p.str(), c.out) << c.path << " + " << c.ext;
    }
    // export flows force an extension this way
    Path chosen("/out/diagram.png");
    // withoutExtension() yields '/out/diagram', and addExtension() then adds 'svg' together with
    // its dot.
    Path forced = chosen.withoutExtension();
    forced.addExtension("svg");
    EXPECT_EQ(forced.str(), "/out/diagram.svg");
}

TEST(Path, FormatStringArgument)
{
    // A Path passed to arg() is inserted in its normalised form, so the backslash appears as a
    // slash.
    EXPECT_EQ(ZEB::FormatString("file %1 missing").arg(Path("a\\b.txt")).str(), "file a/b.txt missing");
}

TEST_F(PathInTempDir, StatusQueries)
{
    // The fixture has already made root the working directory, so the plain relative 'f.txt' case
    // below names the same file.
    writeFile((root / "f.txt").str(), "hello");
    ASSERT_EQ(::mkdir((root / "sub").str().c_str(), 0755), 0);
    ASSERT_EQ(::symlink("f.txt", (root / "link").str().c_str()), 0);
    ASSERT_EQ(::symlink("missing", (root / "dangling").str().c_str()), 0);
    ASSERT_EQ(::mkfifo((root / "pipe").str().c_str(), 0644), 0);

    // A size of -1 marks entries without a file size: missing paths, the dangling link and
    // directories. Links are followed, so 'link' reports f.txt's 5 bytes while 'dangling' counts
    // as absent. The FIFO and /dev/null count as files of size 0.
    const struct { Path path; bool exists, isFile, isDir; int64_t size; } cases[] = {
        { root / "f.txt", true, true, false, 5 },
        { Path("f.txt"), true, true, false, 5 },
        { root / "link", true, true, false, 5 },
        { root / "dangling", false, false, false, -1 },
        { root / "sub", true, false, true, -1 },
        { root / "missing", false, false, false, -1 },
        { Path("/"), true, false, true, -1 },
        { Path("/dev/null"), true, true, false, 0 },
        { root / "pipe", true, true, false, 0 }, // without a writer: must not wait for one
    };
    // The handler must stay empty: no case here, including the missing and dangling paths,
    // produces a message.
    CapturingHandler handler;
    for (const auto &c : cases) {
        EXPECT_EQ(c.path.exists(), c.exists) << c.path.str();
        EXPECT_EQ(c.path.isFile(), c.isFile) << c.path.str();
        EXPECT_EQ(c.path.isDirectory(), c.isDir) << c.path.str();
        EXPECT_EQ(c.path.fileSize(), c.size) << c.path.str();
    }
    EXPECT_TRUE(handler.messages.empty());
}

TEST_F(PathInTempDir, DeniedAccessIsReported)
{
    ASSERT_EQ(::mkdir((root / "locked").str().c_str(), 0755), 0);
    // The file is written before the next step removes every permission from the directory; after
    // that nothing inside can be reached.
    writeFile((root / "locked/f").str(), "x");
    ::chmod((root / "locked").str().c_str(), 0);
    const Path inside = root / "locked/f";
    // Unlike a missing path, an unreachable one yields exactly one MSG_ERROR message naming the
    // full path, with empty location text and -1 as its last field.
    const CapturedMessage expected{ "Cannot access file/directory '" + inside.str() + "'!", ZEB::MSG_ERROR, "", -1 };
    // check() installs its own handler, so only messages from this single exists() call are
    // counted. It runs either in this process or in the forked child.
    const auto check = [&]() {
        CapturingHandler handler;
        const bool exists = inside.exists();
        return !exists && handler.messages.size() == 1u && handler.messages[0] == expected;
    };
    // When not running as root, permissions are restored before returning so the temporary folder
    // can be deleted.
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
        ::chmod((root / "locked").str().c_str(), 0755);
        return;
    }
    // root passes every permission check: ask as an unprivileged user in a child
    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // If dropping privileges fails, the child exits with 2 and the parent turns that into a
        // skip. Otherwise the exit code carries check()'s result.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::chmod((root / "locked").str().c_str(), 0755);
    // Permissions were already restored above, before these assertions, because a failing ASSERT
    // returns from the test at once.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "cannot drop privileges";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(PathInTempDir, CurrentAndAbsolutePath)
{
    EXPECT_EQ(root.str(), Path(tmp.path().toStdString()).str());
    // Relative paths get the working directory prefixed and are then normalised, yet a leading
    // '..' survives as root + '/..'. Absolute paths are only normalised. A placeholder path and
    // the empty path come back unchanged.
    const struct { const char *path; std::string abs; } cases[] = {
        { "x/../y", root.str() + "/y" },
        { "./x", root.str() + "/x" },
        { ".", root.str() },
        { "..", root.str() + "/.." },
        { "/a/b/../c", "/a/c" },
        { "${PROJECT}/x", "${PROJECT}/x" },
        { "", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Path(c.path).absolutePath().str(), c.abs) << c.path;
    // the absolute path follows the working directory
    ASSERT_EQ(::mkdir((root / "w").str().c_str(), 0755), 0);
    // A relative setCurrent() argument resolves against the current directory, and absolutePath()
    // uses whatever working directory is in force when it is called.
    ASSERT_TRUE(Path::setCurrent(Path("w")));
    EXPECT_EQ(Path("f").absolutePath().str(), root.str() + "/w/f");
}

TEST_F(PathInTempDir, MakePathCreatesMissingParents)
{
    CapturingHandler handler;
    const Path deep = root / "a/b/c";
    // Several missing levels are created in one call. A relative path is created under the working
    // directory, and a trailing slash is accepted.
    EXPECT_TRUE(Path::makePath(deep));
    EXPECT_TRUE(deep.isDirectory());
    EXPECT_TRUE(Path::makePath(Path("rel/x/")));
    EXPECT_TRUE((root / "rel/x").isDirectory());
    // existing directory: true; existing file or invalid path: false, silently
    EXPECT_TRUE(Path::makePath(deep));
    writeFile((root / "file").str(), "x");
    EXPECT_FALSE(Path::makePath(root / "file"));
    // This fails because a parent component is a regular file, and it too produces no message.
    EXPECT_FALSE(Path::makePath(root / "file/below"));
    EXPECT_FALSE(Path::makePath(Path()));
    EXPECT_TRUE(handler.messages.empty());
}

TEST_F(PathInTempDir, MakePathReportsTheErrorNumber)
{
    CapturingHandler handler;
    // The system rejects a 300-character name with ENAMETOOLONG, and makePath reports the errno
    // name itself as the message text.
    const Path tooLong = root / std::string(300, 'x');
    EXPECT_FALSE(Path::makePath(tooLong));
    ASSERT_EQ(handler.messages.size(), 1u);
    EXPECT_EQ(handler.messages[0], (CapturedMessage{ "ENAMETOOLONG", ZEB::MSG_ERROR, "[ZEB_Path::makePath]", -1 }));

    if (::geteuid() == 0)
        return; // root may write everywhere
    handler.messages.clear();
    // In a read-only directory the first level that cannot be made is 'ro/sub'. The last message
    // names that level, not the full target, and earlier messages are not checked.
    ASSERT_EQ(::mkdir((root / "ro").str().c_str(), 0555), 0);
    const Path denied = root / "ro/sub/deeper";
    EXPECT_FALSE(Path::makePath(denied));
    ASSERT_FALSE(handler.messages.empty());
    EXPECT_EQ(handler.messages.back().text, "Cannot create directory " + (root / "ro/sub").str() + ", access denied!");
}
