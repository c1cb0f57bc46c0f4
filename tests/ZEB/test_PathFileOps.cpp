/*
 * Tests ZEB::Path's component helpers (root checks, branch splitting, relative paths, URI
 * conversion and FAT names) and its file operations: remove, move, copy, file times and the
 * working directory. The PathFileOps fixture keeps root as the QTemporaryDir path without changing
 * the working directory. Its TearDown restores the saved working directory because several tests
 * call setCurrent. makeTree builds the same small tree for every caller, so removal, move and copy
 * tests can check known contents afterwards. The root-removal test runs in a forked, chrooted
 * child and maps the child's exit code to pass, fail or skip.
 */
#include <gtest/gtest.h>

#include "ExceptionHelpers.h"

#include <QDate>
#include <QDir>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTime>

#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ZEB_Exception.h"
#include "ZEB_Path.h"
#include "CapturingHandler.h"

using ZEB::Path;

namespace {

// Binary-mode writer paired with readFile below, so tests compare exact bytes. readFile returns
// empty text when the file cannot be opened.
void writeFile(const Path &path, const std::string &content)
{
    std::ofstream out(path.str(), std::ios_base::binary);
    out << content;
}

std::string readFile(const Path &path)
{
    std::ifstream in(path.str(), std::ios_base::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}


// Works in a temporary folder; the working directory is restored afterwards.
class PathFileOps : public ::testing::Test {
protected:
    // root is built from tmp.path() rather than read back from current(), and the working
    // directory stays unchanged until a test moves it.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        oldCwd = Path::current();
        root = Path(tmp.path().toStdString());
    }
    void TearDown() override { Path::setCurrent(oldCwd); }

    // a/x.txt, a/b/y.txt, a/empty/
    Path makeTree(const std::string &name)
    {
        // EXPECT records a failure without stopping the caller, so a test goes on with whatever
        // parts of the tree were created.
        const Path top = root / name;
        EXPECT_TRUE(Path::makePath(top / "b"));
        EXPECT_TRUE(Path::makePath(top / "empty"));
        writeFile(top / "x.txt", "x content");
        writeFile(top / "b/y.txt", "y content");
        return top;
    }

    QTemporaryDir tmp;
    Path oldCwd;
    Path root;
};

} // namespace

TEST(PathComponents, IsRootPath)
{
    // The check holds in both directions: the first pair has the shorter path first, the second
    // pair has it last. '/home/x' and '/home/u' do not match. '/a//b' matches '/a/b/c', and both
    // the empty path and the relative 'a/b' count as roots of their absolute partner.
    const struct { const char *a, *b; bool result; } cases[] = {
        { "/home/u", "/home/u/x", true },
        { "/home/u/x", "/home/u", true },
        { "/home/x", "/home/u", false },
        { "/", "/any/path", true },
        { "/a//b", "/a/b/c", true },
        { "", "/a", true },
        { "a/b", "/a/b", true },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Path::isRootPath(Path(c.a), Path(c.b)), c.result) << c.a << " | " << c.b;
}

TEST(PathComponents, BranchesAndSubBranches)
{
    // Each separator-delimited part counts, including the empty one before a leading slash and the
    // one between double slashes. So '/a/b' has 3 branches, '/' has 1 and 'a//b' has 3.
    const struct { const char *path; unsigned int count; } counts[] = {
        { "", 0 }, { "a", 1 }, { "a/b", 2 }, { "/a/b", 3 }, { "/", 1 }, { "a/b/c", 3 }, { "a//b", 3 },
    };
    for (const auto &c : counts)
        EXPECT_EQ(Path(c.path).branchCount(), c.count) << c.path;

    // A count of 0 means every branch from start to the end. For '/a/b', branches 0 and 1 (the
    // empty name and 'a') give '//a'.
    const struct { const char *path; unsigned int start, count; const char *result; } subs[] = {
        { "a/b/c", 1, 2, "b/c" },
        { "a/b/c", 1, 0, "b/c" },
        { "a/b/c", 0, 1, "a" },
        { "a/b/c", 0, 0, "a/b/c" },
        { "/a/b", 0, 2, "//a" },
        { "/a/b", 1, 0, "a/b" },
        { "a//b", 1, 0, "b" },
    };
    for (const auto &s : subs)
        EXPECT_EQ(Path(s.path).subBranch(s.start, s.count).str(), s.result) << s.path << " " << s.start << " " << s.count;

    // Each bad combination has its own message, all located at '[Path::subBranch]'. For the three
    // branches of 'a/b/c', start 3 is out of range and start 2 with count 2 runs past the last
    // branch.
    const struct { const char *path; unsigned int start, count; const char *what; } errors[] = {
        { "", 1, 0, "Invalid path: ''" },
        { "a/b/c", 0, 4, "Insufficient branches for given count." },
        { "a/b/c", 3, 0, "Illegal index for branch start." },
        { "a/b/c", 2, 2, "Start index or count too large." },
        { "a//b", 2, 0, "Illegal index for branch start." },
    };
    for (const auto &e : errors) {
        ZEB::Exception ex = catchException([&] { Path(e.path).subBranch(e.start, e.count); });
        EXPECT_EQ(ex.what(), std::string(e.what)) << e.path;
        EXPECT_EQ(ex.location(), "[Path::subBranch]");
    }
}

TEST(PathComponents, RelativePaths)
{
    // The result climbs from the base with '..' and then descends to the path, so '/x/y' from
    // '/a/b' is '../../x/y'. Equal paths return the path itself, not '.'.
    const struct { const char *path, *base, *result; } cases[] = {
        { "/a/b/c/d", "/a/b/x", "../c/d" },
        { "/a/b", "/a/b/c", ".." },
        { "/a/b", "/a/b/c/d", "../.." },
        { "/a/b/c", "/a/b", "c" },
        { "/a/b", "/a/b", "/a/b" },
        { "/x/y", "/a/b", "../../x/y" },
        { "D:/a/b", "D:/a", "b" },
        { "/a/./b", "/a/b", "../b" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Path(c.path).relativePath(Path(c.base)).str(), c.result) << c.path << " rel " << c.base;

    const struct { const char *path, *base, *what; } errors[] = {
        { "/a", "", "Other path argument is an empty/invalid path." },
        { "", "/a", "Empty/invalid path." },
        { "C:/a", "D:/a", "Different drives." },
    };
    // canCreateRelativePath() returns false and writes the same message that relativePath()
    // throws. On success it leaves errmsg untouched, as the final check shows.
    for (const auto &e : errors) {
        std::string errmsg = "untouched";
        EXPECT_FALSE(Path(e.path).canCreateRelativePath(Path(e.base), errmsg));
        EXPECT_EQ(errmsg, e.what);
        ZEB::Exception ex = catchException([&] { Path(e.path).relativePath(Path(e.base)); });
        EXPECT_EQ(ex.what(), std::string(e.what));
        EXPECT_EQ(ex.location(), "[Path::relativePath]");
    }
    std::string errmsg = "untouched";
    EXPECT_TRUE(Path("/a").canCreateRelativePath(Path("/b"), errmsg));
    EXPECT_EQ(errmsg, "untouched");
}

TEST(PathComponents, FromUriAndFatNames)
{
    // 'file:' followed by one or three slashes gives an absolute path, and a drive after three
    // slashes loses the leading slash. Two slashes give a '//server' path. Text without the scheme
    // passes through. Percent escapes stay undecoded and trailing whitespace is trimmed.
    const struct { const char *uri, *path; } cases[] = {
        { "file:///home/u/x", "/home/u/x" },
        { "file:/home/u/x", "/home/u/x" },
        { "file:///D:/data", "D:/data" },
        { "file://server/share", "//server/share" },
        { "/plain/path", "/plain/path" },
        { "file:///a%20b ", "/a%20b" },
        { "file:///x", "x" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Path::fromURI(c.uri).str(), c.path) << c.uri;

    // makeFatCompatible replaces ':', '&', '?' and '*' with '_' everywhere, including a drive's
    // colon, so 'D:/x*y' becomes 'D_/x_y'.
    Path fat("x/a:b&c?d*e");
    fat.makeFatCompatible();
    EXPECT_EQ(fat.str(), "x/a_b_c_d_e");
    Path upper("a:b&c?d*e"); // the colon made it a drive path, so the first letter was upper-cased
    upper.makeFatCompatible();
    EXPECT_EQ(upper.str(), "A_b_c_d_e");
    Path drive("D:/x*y");
    drive.makeFatCompatible();
    EXPECT_EQ(drive.str(), "D_/x_y");
}

TEST_F(PathFileOps, RemoveTreesLinksAndMissingPaths)
{
    const Path tree = makeTree("a");
    writeFile(root / "outside.txt", "keep");
    // Two links in the tree point outside it: one to a file and one to root itself. Following
    // either while deleting would destroy the rest of the temporary folder.
    ASSERT_EQ(::symlink((root / "outside.txt").str().c_str(), (tree / "b/link").str().c_str()), 0);
    ASSERT_EQ(::symlink(root.str().c_str(), (tree / "dirlink").str().c_str()), 0);

    EXPECT_TRUE(Path::remove(tree));
    EXPECT_FALSE(tree.exists());
    EXPECT_EQ(readFile(root / "outside.txt"), "keep") << "links are removed, not followed";
    EXPECT_TRUE(root.isDirectory());

    // A missing path counts as removed. '/' is refused with false, while an empty path throws
    // instead.
    EXPECT_TRUE(Path::remove(root / "never-existed"));
    writeFile(root / "f", "x");
    EXPECT_TRUE(Path::remove(root / "f"));
    EXPECT_FALSE((root / "f").exists());
    EXPECT_FALSE(Path::remove(Path("/")));
    EXPECT_THROW(Path::remove(Path()), ZEB::Exception);
}

TEST_F(PathFileOps, RemovingTheWorkingDirectoryMovesToItsParent)
{
    makeTree("a");
    // The working directory lies inside the removed tree. Afterwards current() is root, the parent
    // of the removed 'a', not the parent of 'a/b'.
    ASSERT_TRUE(Path::setCurrent(root / "a/b"));
    EXPECT_TRUE(Path::remove(root / "a"));
    EXPECT_FALSE((root / "a").exists());
    EXPECT_EQ(Path::current().str(), root.str());
}

TEST_F(PathFileOps, MoveReplacesTargets)
{
    CapturingHandler handler;
    // file onto file
    writeFile(root / "src.txt", "new");
    writeFile(root / "dst.txt", "old");
    // move replaces whatever sits at the target: a file, a non-empty directory (whose extra
    // entries vanish), a file replaced by a directory, and a directory replaced by a file.
    EXPECT_TRUE(Path::move(root / "src.txt", root / "dst.txt"));
    EXPECT_FALSE((root / "src.txt").exists());
    EXPECT_EQ(readFile(root / "dst.txt"), "new");

    // directory onto a non-empty directory
    makeTree("from");
    const Path target = makeTree("to");
    writeFile(target / "only-in-target", "t");
    EXPECT_TRUE(Path::move(root / "from", target));
    EXPECT_FALSE((root / "from").exists());
    EXPECT_EQ(readFile(target / "b/y.txt"), "y content");
    EXPECT_FALSE((target / "only-in-target").exists());

    // directory onto a file, file onto a directory
    writeFile(root / "plain", "p");
    EXPECT_TRUE(Path::move(target, root / "plain"));
    EXPECT_TRUE((root / "plain").isDirectory());
    writeFile(root / "single", "s");
    EXPECT_TRUE(Path::move(root / "single", root / "plain"));
    EXPECT_EQ(readFile(root / "plain"), "s");

    // Replacement reports nothing, and the listing must hold exactly the two surviving names.
    EXPECT_TRUE(handler.messages.empty());
    // nothing set aside is left behind
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList({ "dst.txt", "plain" }));
}

TEST_F(PathFileOps, FailedMoveKeepsTheTarget)
{
    CapturingHandler handler;
    // a missing source must not cost the existing target, file or directory
    writeFile(root / "keep.txt", "precious");
    const Path keepDir = makeTree("keepdir");
    // Both the file target and the directory target get the same message, which names the target
    // although it is the source that is missing.
    for (const Path &target : { root / "keep.txt", keepDir }) {
        handler.messages.clear();
        EXPECT_FALSE(Path::move(root / "missing", target));
        ASSERT_EQ(handler.messages.size(), 1u);
        EXPECT_EQ(handler.messages[0],
                  (CapturedMessage{ "Cannot move to " + target.str() + ", some component of the path doesn't exist!",
                                    ZEB::MSG_ERROR, "[Path::move]", -1 }));
    }
    EXPECT_EQ(readFile(root / "keep.txt"), "precious");
    EXPECT_EQ(readFile(keepDir / "b/y.txt"), "y content");

    // the rename itself fails (a directory cannot move into itself) after the target was set aside
    const Path src = makeTree("src");
    const Path inner = src / "b/target";
    ASSERT_TRUE(Path::makePath(inner));
    writeFile(inner / "data", "inner data");
    handler.messages.clear();
    // Moving 'src' into its own 'b/target' must fail. The listing of src/b must then show only
    // 'target' and 'y.txt', so the target is back under its own name and nothing extra remains.
    EXPECT_FALSE(Path::move(src, inner));
    EXPECT_EQ(readFile(inner / "data"), "inner data");
    EXPECT_EQ(readFile(src / "x.txt"), "x content");
    EXPECT_EQ(QDir(QString::fromStdString((src / "b").str())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList({ "target", "y.txt" }));
}

TEST_F(PathFileOps, MoveRefusesTheWorkingDirectoryLine)
{
    const Path tree = makeTree("w");
    ASSERT_TRUE(Path::setCurrent(tree / "b"));
    CapturingHandler handler;
    // Each case is refused without a message: the working directory itself, an ancestor of it, and
    // a file inside it. None of them is moved.
    EXPECT_FALSE(Path::move(tree / "b", root / "elsewhere"));   // the working directory
    EXPECT_FALSE(Path::move(tree, root / "elsewhere"));         // an ancestor
    EXPECT_FALSE(Path::move(tree / "b/y.txt", root / "y.txt")); // a file inside it
    EXPECT_TRUE((tree / "b/y.txt").isFile());
    EXPECT_FALSE((root / "elsewhere").exists());
    EXPECT_TRUE(handler.messages.empty());
}

TEST_F(PathFileOps, CopyFilesAndTrees)
{
    writeFile(root / "f.txt", "file content");
    writeFile(root / "empty.txt", "");
    ASSERT_TRUE(Path::makePath(root / "dir"));

    // A directory target receives the file under its source name. An existing file target is
    // overwritten and shortened to the new length, and copying an empty file still creates the
    // target.
    EXPECT_TRUE(Path::copy(root / "f.txt", root / "dir"));
    EXPECT_EQ(readFile(root / "dir/f.txt"), "file content") << "into a directory under its own name";
    EXPECT_TRUE(Path::copy(root / "f.txt", root / "g.txt"));
    EXPECT_EQ(readFile(root / "g.txt"), "file content");
    writeFile(root / "h.txt", "longer old content that must go");
    EXPECT_TRUE(Path::copy(root / "f.txt", root / "h.txt"));
    EXPECT_EQ(readFile(root / "h.txt"), "file content");
    EXPECT_TRUE(Path::copy(root / "empty.txt", root / "empty2.txt"));
    EXPECT_TRUE((root / "empty2.txt").isFile());

    const Path tree = makeTree("tree");
    // A directory copy recreates the whole tree, including empty subdirectories.
    EXPECT_TRUE(Path::copy(tree, root / "copy"));
    EXPECT_EQ(readFile(root / "copy/x.txt"), "x content");
    EXPECT_EQ(readFile(root / "copy/b/y.txt"), "y content");
    EXPECT_TRUE((root / "copy/empty").isDirectory());
    // into an existing directory the entries are merged
    EXPECT_TRUE(Path::copy(tree, root / "copy"));
}

TEST_F(PathFileOps, CopyRefusals)
{
    const Path tree = makeTree("tree");
    writeFile(root / "file", "x");
    ASSERT_EQ(::mkfifo((root / "pipe").str().c_str(), 0644), 0);
    // Each pair returns false: a missing source, a target inside the source tree, '/', a directory
    // onto a file, a missing target parent, and sources that are a FIFO or a device rather than
    // regular files.
    const struct { Path source, target; } cases[] = {
        { root / "missing", root / "t" },
        { tree, tree / "b/inside" },          // into its own tree
        { tree, Path("/") },
        { tree, root / "file" },              // a directory onto a file
        { tree, root / "no/parent" },         // the target's parent is missing
        { root / "file", root / "no/parent" },
        { root / "pipe", root / "from-pipe" },   // a stream that may never end is no file to copy
        { Path("/dev/null"), root / "from-device" },
    };
    for (const auto &c : cases)
        EXPECT_FALSE(Path::copy(c.source, c.target)) << c.source.str() << " -> " << c.target.str();
    // The refused copy into its own tree must not have created the target directory either.
    EXPECT_FALSE((tree / "b/inside").exists());
}

TEST_F(PathFileOps, CopyReportsAFailedEntry)
{
    const Path tree = makeTree("tree");
    ASSERT_TRUE(Path::makePath(root / "target"));
    // The file 'target/b' collides with the source's directory 'b', so that entry fails and copy
    // returns false.
    writeFile(root / "target/b", "a file where the source has a directory");
    EXPECT_FALSE(Path::copy(tree, root / "target"));
    // the other entries are copied all the same
    EXPECT_EQ(readFile(root / "target/x.txt"), "x content");
    EXPECT_TRUE((root / "target/empty").isDirectory());
}

TEST_F(PathFileOps, FileTimes)
{
    writeFile(root / "f", "x");
    // Arguments run hour, minute, second, day, month, year and are read as local time, matching
    // the QDateTime built with Qt::LocalTime. lastWriteTime() and fileTime() both return seconds
    // since the epoch.
    EXPECT_TRUE(Path::setFileTime(root / "f", 12, 30, 45, 15, 6, 2020));
    const QDateTime expected(QDate(2020, 6, 15), QTime(12, 30, 45), Qt::LocalTime);
    EXPECT_EQ((root / "f").lastWriteTime(), expected.toSecsSinceEpoch());
    EXPECT_EQ((root / "f").fileTime(), expected.toSecsSinceEpoch());
    EXPECT_TRUE(Path::setFileTime(root / "f", 0, 0, 0, 1, 1, 1990));
    EXPECT_EQ((root / "f").lastWriteTime(), QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch());

    CapturingHandler handler;
    // A missing file gives false plus one error message, and lastWriteTime() of a missing path is
    // -1.
    EXPECT_FALSE(Path::setFileTime(root / "missing", 0, 0, 0, 1, 1, 2000));
    ASSERT_EQ(handler.messages.size(), 1u);
    EXPECT_EQ(handler.messages[0],
              (CapturedMessage{ "Cannot set file time to " + (root / "missing").str() + ", some component of the path doesn't exist!",
                                ZEB::MSG_ERROR, "[Path::setFileTime]", -1 }));
    EXPECT_EQ((root / "missing").lastWriteTime(), -1);
}

TEST_F(PathFileOps, SetCurrent)
{
    EXPECT_TRUE(Path::setCurrent(root));
    EXPECT_EQ(Path::current().str(), root.str());
    // A failed change returns false and leaves the previous working directory in place.
    EXPECT_FALSE(Path::setCurrent(root / "missing"));
    EXPECT_EQ(Path::current().str(), root.str());
    // With one argument, isRootPath() is true for a path below the working directory set above and
    // false for a path elsewhere.
    EXPECT_TRUE(Path::isRootPath(root / "child"));
    EXPECT_FALSE(Path::isRootPath(Path("/elsewhere-not-below")));
}

TEST_F(PathFileOps, CopyOntoItselfKeepsTheSource)
{
    writeFile(root / "f.txt", "precious");
    ASSERT_EQ(::link((root / "f.txt").str().c_str(), (root / "hard.txt").str().c_str()), 0);
    ASSERT_EQ(::symlink((root / "f.txt").str().c_str(), (root / "soft.txt").str().c_str()), 0);
    const Path tree = makeTree("tree");
    ASSERT_TRUE(Path::setCurrent(root));
    // Each target names the source file or tree under another spelling: relative, its own
    // directory, a hard link or a symbolic link. A copy would read and overwrite the same data, so
    // every case is refused and the content stays.
    const struct { Path source, target; } cases[] = {
        { root / "f.txt", Path("f.txt") },      // the same file, spelt relative
        { Path("f.txt"), root },                // into its own directory
        { root / "f.txt", root / "hard.txt" },  // a second name of the file
        { root / "f.txt", root / "soft.txt" },  // a link to it
        { tree, Path("tree/b/inside") },        // into its own tree, spelt relative
    };
    for (const auto &c : cases)
        EXPECT_FALSE(Path::copy(c.source, c.target)) << c.source.str() << " -> " << c.target.str();
    EXPECT_EQ(readFile(root / "f.txt"), "precious");
    EXPECT_FALSE((tree / "b/inside").exists());
}

TEST_F(PathFileOps, MoveOntoATargetWithALongName)
{
    // a name beside the target with a suffix would be longer than a file name may be
    const Path target = root / std::string(250, 'x');
    ASSERT_TRUE(Path::makePath(target));
    writeFile(target / "old", "old");
    const Path source = makeTree("src");
    CapturingHandler handler;
    // The move succeeds silently, the old content is gone, and the listing shows the 250-character
    // name as the temporary folder's only entry.
    EXPECT_TRUE(Path::move(source, target));
    EXPECT_EQ(readFile(target / "x.txt"), "x content");
    EXPECT_FALSE((target / "old").exists());
    EXPECT_TRUE(handler.messages.empty());
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList({ QString::fromStdString(std::string(250, 'x')) }));
}

TEST_F(PathFileOps, TheRootIsNeverRemoved)
{
    // Run in a child whose root is the temporary folder, so that a failing guard costs nothing else.
    makeTree("a");
    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        // chroot needs privileges. Exit code 2 signals that it was not allowed, and the parent
        // turns it into a skip.
        if (::chroot(root.str().c_str()) != 0 || ::chdir("/") != 0)
            ::_exit(2);
        int removed = 0;
        try {
            // Every spelling resolves to the chroot's root. Any successful removal makes the child
            // exit with 1, and any exception makes it exit with 3.
            for (const char *p : { "/", "/..", "/a/..", "/a/b/../../.", "." })
                removed += Path::remove(Path(p)) ? 1 : 0;
        }
        catch (...) {
            ::_exit(3);
        }
        // a link to the root is removed as a link
        if (::symlink("/", "/rootlink") != 0 || !Path::remove(Path("/rootlink")))
            ::_exit(4);
        ::_exit(removed == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "changing the root needs privileges";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Back in the parent, the tree must be intact and the link the child created must be gone.
    EXPECT_EQ(readFile(root / "a/x.txt"), "x content");
    EXPECT_TRUE((root / "a/empty").isDirectory());
    EXPECT_FALSE((root / "rootlink").exists());
}
