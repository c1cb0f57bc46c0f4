/*
 * Carries out the file-system side of Path through POSIX calls: removing trees, moving, copying,
 * changing the working directory, and reading and setting modification times. It also does path
 * arithmetic on branches, relative paths, file URIs and FAT-safe names. Removal and copying
 * recurse through the entries that listDirectory collects, keep going after a failed entry and
 * report overall success. move() and setFileTime() turn errno values into messages through
 * reportErrno and reportPathError, while the other operations only return false. isRootPath's
 * component-prefix test decides when remove() leaves the working directory first and when move()
 * and copy() refuse.
 */
#include "ZEB_Path.h"

#include <cerrno>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"
#include "ZEB_PathInternal.h"
#include "ZEB_StringUtils.h"

namespace ZEB {

namespace {

// Names of the entries of a directory without "." and ".."; false when it cannot be listed.
bool listDirectory(const std::string & dirPath, std::vector<std::string> & names) {
    // The caller's vector is appended to, not cleared, so names already in it stay there.
    DIR * dir = ::opendir(dirPath.c_str());
    if (dir == nullptr)
        return false;
    while (const dirent * entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return true;
}

// Removes a file, link or directory tree depth first without following links.
bool removeTree(const std::string & path) {
    struct stat st;
    // A path that does not exist counts as removed, so removing twice succeeds; any other lstat
    // error is a failure.
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    // lstat does not follow links, so a link to a directory is unlinked here and the directory it
    // points to is left untouched.
    if (!S_ISDIR(st.st_mode))
        return ::unlink(path.c_str()) == 0;
    std::vector<std::string> names;
    bool ok = listDirectory(path, names);
    for (const std::string & name : names)
        ok = removeTree(path + "/" + name) && ok;
    // rmdir is attempted even when listing or a child failed; it only succeeds once the directory
    // is empty.
    return ::rmdir(path.c_str()) == 0 && ok;
}

bool copyFile(const Path & source, const Path & target) {
    std::ifstream in(source.absolutePath().str(), std::ios_base::in | std::ios_base::binary);
    if (!in)
        return false;
    // The target is truncated before any byte is read; if it cannot be opened, the loop below
    // never runs and out.good() reports the failure.
    std::ofstream out(target.absolutePath().str(), std::ios_base::out | std::ios_base::binary | std::ios_base::trunc);
    char buffer[65536];
    while (in && out) {
        // The last read is short and sets the fail flag, but gcount() still gives the bytes it
        // delivered, so the tail is written before the loop stops.
        in.read(buffer, sizeof(buffer));
        out.write(buffer, in.gcount());
    }
    out.flush();
    // Reaching end of file sets only eof and fail on the input, so bad() alone marks a read error.
    return !in.bad() && out.good();
}

// A short name in the path's folder that names nothing yet; empty when none can be had.
std::string unusedSiblingName(const std::string & path) {
    const std::size_t slash = path.rfind('/');
    // The folder keeps its trailing slash: for /data/out the first candidate is
    // /data/.moving-<pid>-0, and for a bare name the candidate lies in the working directory.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    struct stat st;
    for (unsigned int i = 0; ; ++i) {
        std::string candidate = folder + ".moving-" + std::to_string(::getpid()) + "-" + std::to_string(i);
        // An existing name moves on to the next counter value; an lstat error other than ENOENT
        // gives up with the empty string.
        if (::lstat(candidate.c_str(), &st) == 0)
            continue;
        return errno == ENOENT ? candidate : std::string();
    }
}

bool isRegularFile(const std::string & path) {
    struct stat st;
    // stat follows links, so a link to a regular file also counts.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// True when both paths name one existing file system object; without followFirstLink
// a link named by the first path is an object of its own.
bool sameObject(const std::string & a, const std::string & b, bool followFirstLink = true) {
    struct stat sa, sb;
    const int res = followFirstLink ? ::stat(a.c_str(), &sa) : ::lstat(a.c_str(), &sa);
    return res == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace


// The second argument is ignored. The root test uses lstat on the path, so a link pointing at / is
// an object of its own and is removed as a link.
bool Path::remove(const Path & path, bool /*unused*/) {
    // the root by any spelling ("/", "/..", "/a/..")
    if (sameObject(path.m_path, "/", false))
        return false;
    // When the working directory and the path agree on every component up to the shorter one, the
    // process first changes to the path's parent, so it does not stay inside a directory it
    // removes.
    if (isRootPath(current(), path))
        setCurrent(path.parentPath());
    return removeTree(path.m_path);
}

bool Path::move(const Path & source, const Path & target) {
    // Refused whenever the source and the working directory share all components up to the shorter
    // length, which covers moving the working directory or any folder above it.
    if (isRootPath(source))
        return false;
    if (!target.isValid())
        target.parentPath(); // an empty target is an argument error, as in remove()

    // rename() replaces a non-directory target atomically; a directory target, or any
    // target of a directory source, is set aside first and restored when the rename fails.
    std::string aside;
    struct stat srcStat, tgtStat;
    if (::lstat(source.m_path.c_str(), &srcStat) == 0 && ::lstat(target.m_path.c_str(), &tgtStat) == 0) {
        // rename() between two names of one file succeeds without doing anything, and setting the
        // target aside would then move the source itself, so no aside is made in that case.
        bool sameObject = srcStat.st_dev == tgtStat.st_dev && srcStat.st_ino == tgtStat.st_ino;
        if (!sameObject && (S_ISDIR(tgtStat.st_mode) || S_ISDIR(srcStat.st_mode))) {
            aside = unusedSiblingName(target.m_path);
            // If the target cannot be set aside, the error is reported but the rename is still
            // attempted, and aside is cleared so that nothing is restored or removed later.
            if (aside.empty() || ::rename(target.m_path.c_str(), aside.c_str()) != 0) {
                reportPathError(FormatString("Cannot remove override target %1, probably access denied!").arg(target.m_path).str(), "[Path::move]");
                aside.clear();
            }
        }
    }

    if (::rename(source.m_path.c_str(), target.m_path.c_str()) == 0) {
        // Only after a successful rename is the set-aside object deleted, through remove() so that
        // a directory goes recursively.
        if (!aside.empty() && !remove(Path(aside)))
            reportPathError(FormatString("Cannot remove override target %1, probably access denied!").arg(aside).str(), "[Path::move]");
        return true;
    }
    // errno is saved before the restoring rename, which may overwrite it.
    int err = errno;
    // Puts the displaced target back under its name, so a failed move leaves both paths as they
    // were.
    if (!aside.empty())
        ::rename(aside.c_str(), target.m_path.c_str());
    // Error numbers outside this table produce no message; the function still returns false.
    reportErrno(err, {
        {EACCES,    "Cannot move to %1, access denied!"},
        {EPERM,     "Cannot move to %1, not enough permissions!"},
        {ENOENT,    "Cannot move to %1, some component of the path doesn't exist!"},
        {EROFS,     "Cannot move to %1, read only file system!"}
    }, target.m_path, "[Path::move]");
    return false;
}

// Refuses a missing source, and a target that equals, lies inside or lies above the source in
// absolute form, so the recursion below does not copy a tree into itself.
bool Path::copy(const Path & source, const Path & target) {
    // compared in absolute form, so that no spelling of the source's own tree slips through
    if (!source.exists() || isRootPath(target.absolutePath(), source.absolutePath()))
        return false;
    if (source.isFile()) {
        // a device or pipe may deliver without end, or block
        if (!isRegularFile(source.m_path))
            return false;
        // A directory target receives the file under the source's file name: copying a/x.txt to
        // the folder b gives b/x.txt.
        const Path fileTarget = target.isDirectory() ? target / source.filename() : target;
        // writing onto the source through a second name would empty it before it is read
        if (sameObject(source.m_path, fileTarget.m_path))
            return false;
        return copyFile(source, fileTarget);
    }

    // A directory is never copied onto an existing non-directory.
    if (target.exists() && !target.isDirectory())
        return false;
    std::vector<std::string> names;
    // Listing before mkdir means an unreadable source leaves no empty target folder behind.
    if (!listDirectory(source.absolutePath().m_path, names))
        return false;
    // A missing target folder is created with mode 0755, subject to the umask; an existing one is
    // merged into.
    if (!target.exists() && ::mkdir(target.absolutePath().m_path.c_str(), 0755) != 0)
        return false;
    bool ok = true;
    // Each child is copied even after an earlier one failed; the result is false if any of them
    // failed.
    for (const std::string & name : names)
        ok = copy(source / name, target / name) && ok;
    return ok;
}

bool Path::setCurrent(const Path & directory) {
    // Relative paths are resolved against the working directory at the time of the call.
    return ::chdir(directory.m_path.c_str()) == 0;
}

int64_t Path::lastWriteTime() const {
    struct stat st;
    // stat follows links, so a link reports its target's time; -1 marks any failure.
    if (::stat(m_path.c_str(), &st) != 0)
        return -1;
    // Whole seconds since the epoch; any sub-second part is dropped.
    return static_cast<int64_t>(st.st_mtime);
}

bool Path::setFileTime(const Path & path, int hour, int minute, int second, int day, int month, int year) {
    std::tm local{};
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_mday = day;
    // Months arrive 1-based, while tm_mon is 0-based and tm_year counts from 1900.
    local.tm_mon = month - 1;
    local.tm_year = year - 1900;
    local.tm_isdst = -1; // let the time zone decide about daylight saving time
    // mktime reads the fields as local time, so the stored instant depends on the process's time
    // zone.
    std::time_t modTime = std::mktime(&local);

    std::string abs = path.absolutePath().m_path;
    struct stat st;
    int ok = ::stat(abs.c_str(), &st);
    if (ok == 0) {
        struct timespec times[2];
        // The access time is copied from the current stat, so only the modification time changes.
        times[0] = st.st_atim;
        times[1].tv_sec = modTime;
        times[1].tv_nsec = 0;
        // Flags 0 makes utimensat follow a link to its target.
        ok = ::utimensat(AT_FDCWD, abs.c_str(), times, 0);
    }
    if (ok == 0)
        return true;
    // errno comes from whichever of stat or utimensat failed.
    reportErrno(errno, {
        {EPERM,     "Cannot set file time to %1, not enough permissions!"},
        {ENOENT,    "Cannot set file time to %1, some component of the path doesn't exist!"},
        {EACCES,    "Cannot set file time to %1, access denied!"},
        {EROFS,     "Cannot set file time to %1, read only file system!"}
    }, path.m_path, "[Path::setFileTime]");
    return false;
}

bool Path::isRootPath(const Path & a, const Path & b) {
    // Equal components up to the shorter list's length count as a match, so the result is true
    // when either path is a prefix of the other (/a/b and /a/b/c) and false for /a/x and /a/b/c; a
    // path without components matches everything.
    std::vector<std::string> ca = components(a.m_path, false);
    std::vector<std::string> cb = components(b.m_path, false);
    std::size_t n = std::min(ca.size(), cb.size());
    for (std::size_t i = 0; i < n; ++i)
        if (ca[i] != cb[i])
            return false;
    return true;
}

bool Path::isRootPath(const Path & p) {
    return isRootPath(current(), p);
}

unsigned int Path::branchCount() const {
    if (m_path.empty())
        return 0;
    unsigned int count = 1;
    // Every '/' except one in the last position begins another branch: a/b/c gives 3, a/b/ gives 2
    // and /a/b gives 3.
    for (std::size_t i = 0; i + 1 < m_path.size(); ++i)
        if (m_path[i] == '/')
            ++count;
    return count;
}

Path Path::subBranch(unsigned int start, unsigned int count) const {
    // When both are zero the path comes back unchanged, even when it is empty.
    if (start == 0 && count == 0)
        return *this;
    const char * const FUNC_ID = "[Path::subBranch]";
    if (m_path.empty())
        throw Exception(FormatString("Invalid path: '%1'").arg(m_path), FUNC_ID);
    std::vector<std::string> parts = components(m_path, true);
    unsigned int n = branchCount();
    if (count > n)
        throw Exception("Insufficient branches for given count.", FUNC_ID);
    if (start > n - 1)
        throw Exception("Illegal index for branch start.", FUNC_ID);
    if (count > 0 && start + count > n)
        throw Exception("Start index or count too large.", FUNC_ID);
    // Empty components ("a//b") make branchCount() larger than the component list.
    std::size_t end = std::min<std::size_t>(count > 0 ? start + count : n, parts.size());
    if (start >= parts.size())
        throw Exception("Illegal index for branch start.", FUNC_ID);
    // A count of 0 means up to the last branch: for a/b/c, start 1 with count 0 gives b/c, and
    // with count 1 gives b.
    Path result(parts[start]);
    for (std::size_t i = start + 1; i < end; ++i)
        result /= parts[i];
    return result;
}

bool Path::canCreateRelativePath(const Path & other, std::string & errmsg) const {
    if (!isValid()) {
        errmsg = "Empty/invalid path.";
        return false;
    }
    if (!other.isValid()) {
        errmsg = "Other path argument is an empty/invalid path.";
        return false;
    }
    Path a = absolutePath();
    Path b = other.absolutePath();
    if (!a.isValid() || !b.isValid()) {
        errmsg = "Cannot create absolute path.";
        return false;
    }
    // Drives are compared only when the absolute paths differ, so identical paths always pass.
    if (a.m_path != b.m_path && a.drive() != b.drive()) {
        errmsg = "Different drives.";
        return false;
    }
    return true;
}

Path Path::relativePath(const Path & base) const {
    const char * const FUNC_ID = "[Path::relativePath]";
    std::string errmsg;
    if (!canCreateRelativePath(base, errmsg))
        throw Exception(errmsg, FUNC_ID);
    Path a = absolutePath();
    Path b = base.absolutePath();
    // Identical absolute paths give the path as given rather than '.'.
    if (a.m_path == b.m_path)
        return *this;
    std::vector<std::string> ca = components(a.m_path, true);
    std::vector<std::string> cb = components(b.m_path, true);
    if (ca.empty())
        throw Exception(FormatString("Invalid original path: '%1'").arg(m_path), FUNC_ID);
    if (cb.empty())
        throw Exception(FormatString("Invalid to path: '%1'").arg(b.m_path), FUNC_ID);
    std::size_t common = 0;
    // Counts the leading components that the path and the base share.
    while (common < ca.size() && common < cb.size() && ca[common] == cb[common])
        ++common;

    Path result;
    try {
        // Trace: for path components [p, q, r] and base [p, s], common is 1, so one '..' is added
        // and then q/r from subBranch, giving ../q/r. When the base is a prefix of an absolute
        // path, the result starts with '.'.
        if (cb.size() == common && a.m_path[0] == '/')
            result = Path(".");
        for (std::size_t i = common; i < cb.size(); ++i)
            result /= Path("..");
        if (ca.size() > common)
            result /= a.subBranch(static_cast<unsigned int>(common), 0);
    }
    catch (Exception & ex) {
        throw Exception(ex, "Error while creating final path", FUNC_ID);
    }
    // A leading slash would make the result read as absolute, so it is dropped.
    if (!result.m_path.empty() && result.m_path[0] == '/')
        result.m_path.erase(0, 1);
    return result;
}

Path Path::fromURI(std::string uri) {
    if (uri.find("file:/") == std::string::npos)
        return Path(uri);
    uri.erase(0, uri.find("file:///") != std::string::npos ? 8 : 6);
    trim(uri);
    // A ':' as the second character marks a drive letter such as C:/x, which stays without a
    // leading slash; texts shorter than three characters also stay as they are.
    if (uri.size() < 3 || uri[1] == ':')
        return Path(uri);
    return Path("/" + uri);
}

void Path::makeFatCompatible() {
    // Each of these characters becomes '_', including a ':' after a drive letter.
    for (const char * c : {":", "&", "?", "*"})
        m_path = replace_string(m_path, c, "_", REPLACE_ALL);
}

} // namespace ZEB
