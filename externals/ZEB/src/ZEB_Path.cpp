/*
 * Keeps path texts in one normalised form and queries and creates directories through POSIX calls.
 * Every assignment from text goes through set(), which trims the text, converts backslashes and
 * resolves ".." in absolute paths via components() and removeRelativeParts(). The joining and
 * extension operators append to the stored text without normalising it again. The file-system
 * functions use stat, open/lseek, getcwd and mkdir; they report errors through the registered
 * message handler via reportPathError() and reportErrno() instead of throwing.
 */
#include "ZEB_Path.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"
#include "ZEB_MessageHandler.h"
#include "ZEB_PathInternal.h"
#include "ZEB_StringUtils.h"

namespace ZEB {

namespace {

void remove_trailing_slash(std::string & text) {
    // The size check keeps the root "/" intact.
    if (text.size() > 1 && text.back() == '/')
        text.pop_back();
}

// Upper-cases the first (possibly multi-byte) character of a drive path.
void firstCharToUpperUtf8(std::string & text) {
    // The caller ensures at least two characters. A byte below 0x80 is plain ASCII and is
    // upper-cased in place.
    unsigned char first = static_cast<unsigned char>(text[0]);
    if (first < 0x80) {
        text[0] = static_cast<char>(std::toupper(first));
        return;
    }
    std::mbstate_t state{};
    wchar_t wc;
    // Decodes the first multi-byte character with the current C locale. Its encoded length len may
    // differ from the upper-cased length outLen, so the replace below can change the text's size.
    std::size_t len = std::mbrtowc(&wc, text.data(), text.size(), &state);
    if (len == 0 || len == static_cast<std::size_t>(-1) || len == static_cast<std::size_t>(-2))
        return; // not a character of the current locale: left as it is
    char buf[MB_LEN_MAX];
    std::mbstate_t outState{};
    std::size_t outLen = std::wcrtomb(buf, static_cast<wchar_t>(std::towupper(static_cast<wint_t>(wc))), &outState);
    if (outLen == static_cast<std::size_t>(-1))
        return;
    text.replace(0, len, buf, outLen);
}

bool holdsPlaceholder(const std::string & text) {
    // placeholderBrackets() returns a zero first character when the text holds no placeholder.
    return placeholderBrackets(text).first != 0;
}

} // namespace


void reportPathError(const std::string & text, const char * functionName) {
    MessageHandlerRegistry::instance().messageHandler()->msg(text, MSG_ERROR, functionName, VL_ALWAYS);
}

void reportErrno(int err, std::initializer_list<ErrnoMessage> table, const std::string & path, const char * functionName) {
    for (const ErrnoMessage & m : table) {
        // The first entry with a matching errno wins. An errno missing from the table reports
        // nothing.
        if (m.m_errno == err) {
            reportPathError(FormatString(m.m_text).arg(path).str(), functionName);
            return;
        }
    }
}


Path::Path(const std::string & path) {
    set(path);
}

Path::Path(const char * path) {
    if (path == nullptr)
        throw std::invalid_argument("Path: null text");
    set(path);
}

void Path::set(const std::string & path) {
    std::string text = trim_copy(path);
    for (char & c : text)
        if (c == '\\')
            c = '/';
    remove_trailing_slash(text);
    removeRelativeParts(text);
    // A lone "." (e.g. "./" after the trailing slash was removed) is kept.
    if (text.size() > 2 && text.compare(0, 2, "./") == 0)
        text.erase(0, 2);
    // "c:/x" becomes "C:/x".
    if (text.size() >= 2 && text[1] == ':')
        firstCharToUpperUtf8(text);
    m_path = text;
}

Path & Path::operator=(const std::string & path) {
    set(path);
    return *this;
}

Path & Path::operator=(const char * path) {
    if (path == nullptr)
        throw std::invalid_argument("Path: null text");
    set(path);
    return *this;
}

bool Path::isAbsolute() const {
    return (!m_path.empty() && m_path[0] == '/') || (m_path.size() > 1 && m_path[1] == ':');
}

std::string Path::drive() const {
    if (m_path.size() > 1 && m_path[1] == ':')
        return m_path.substr(0, 2);
    return std::string();
}

Path Path::filename() const {
    if (m_path.empty())
        throw Exception(FormatString("Invalid path: '%1'").arg(m_path), "[Path::filename]");
    // The root, "." and a bare drive have no file name and give an empty path.
    if (m_path == "." || m_path == "/" || m_path == "./" || (m_path.size() == 2 && m_path[1] == ':'))
        return Path();
    std::size_t pos = m_path.rfind('/');
    if (pos == std::string::npos)
        return Path(m_path);
    return Path(m_path.substr(pos + 1));
}

std::string Path::extension() const {
    std::string name = filename().m_path;
    // Only the last dot counts: "a.tar.gz" gives "gz", and ".profile" gives "profile".
    std::size_t pos = name.rfind('.');
    if (pos == std::string::npos)
        return std::string();
    return name.substr(pos + 1);
}

Path Path::withoutExtension() const {
    if (filename().m_path.find('.') == std::string::npos)
        return *this;
    // The last '.' of the whole text lies inside the file name once the check above found one
    // there, so directories with dots are not cut.
    return Path(m_path.substr(0, m_path.rfind('.')));
}

Path Path::parentPath() const {
    if (m_path.empty())
        throw Exception(FormatString("Invalid path: '%1'").arg(m_path), "[Path::parentPath]");
    if (m_path.size() == 2 && m_path.find(':') != std::string::npos)
        throw Exception("No parent possible.", "[Path::parentPath]");
    std::size_t pos = m_path.rfind('/');
    // "a/b/c" gives "a/b", and a bare name such as "file" gives ".".
    if (pos == std::string::npos)
        return Path(".");
    return Path(m_path.substr(0, pos));
}

void Path::addExtension(const std::string & ext) {
    std::string e = trim_copy(ext);
    if (e.empty() || e == ".")
        return;
    // Both "txt" and ".txt" append ".txt".
    if (e[0] != '.')
        m_path += '.';
    m_path += e;
}

Path & Path::operator/=(const Path & rhs) {
    const std::string & r = rhs.m_path;
    if (r.empty() || r == "." || r == "/")
        return *this;
    // "a" /= "b" gives "a/b", and "a" /= "/b" also gives "a/b".
    if (r[0] != '/')
        m_path += '/';
    m_path += r;
    // Joining onto "." yields "./b", which is shortened to "b".
    if (m_path.compare(0, 2, "./") == 0)
        m_path.erase(0, 2);
    return *this;
}

Path & Path::operator/=(const std::string & rhs) {
    if (rhs.empty())
        return *this;
    return *this /= Path(rhs);
}

Path Path::operator+(const std::string & text) const {
    // The whole text is normalised again because it goes through the constructor.
    return Path(m_path + trim_copy(text));
}

Path Path::operator+(const char * text) const {
    if (text == nullptr)
        throw std::invalid_argument("Path::operator+: null text");
    return *this + std::string(text);
}

int Path::directoryExists() const {
    struct stat st;
    // stat follows symbolic links. Every failure counts as nothing existing; only EACCES produces
    // a message.
    if (::stat(m_path.c_str(), &st) != 0) {
        if (errno == EACCES)
            reportPathError("Cannot access file/directory '" + m_path + "'!", nullptr);
        return 2;
    }
    return S_ISDIR(st.st_mode) ? 0 : 1;
}

bool Path::exists() const {
    return directoryExists() != 2;
}

bool Path::isFile() const {
    return directoryExists() == 1;
}

bool Path::isDirectory() const {
    return directoryExists() == 0;
}

int64_t Path::fileSize() const {
    if (!isFile())
        return -1;
    // not blocking: opening a pipe that has no writer would wait for one
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return 0;
    // Seeking to the end gives the size without reading; a negative result, e.g. for an unseekable
    // object, is reported as 0.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    ::close(fd);
    return size < 0 ? 0 : static_cast<int64_t>(size);
}

Path Path::absolutePath() const {
    if (m_path.empty())
        return Path();
    Path p(m_path);
    if (holdsPlaceholder(p.m_path))
        return p;
    // Only resolves ".." when p is already absolute; relative texts are resolved after being
    // joined to the working directory below.
    removeRelativeParts(p.m_path);
    if (p.isAbsolute())
        return p;
    if (p.m_path.size() > 1 && p.m_path.compare(0, 2, "./") == 0)
        p.m_path.erase(0, 2);
    Path abs = current() / p;
    // Now absolute, so ".." can be resolved: "../x" in "/home/u" becomes "/home/x".
    removeRelativeParts(abs.m_path);
    return abs;
}

Path Path::current() {
    char buf[4096];
    // A working directory longer than the buffer makes getcwd fail and gives the empty path.
    if (::getcwd(buf, sizeof(buf)) == nullptr) {
        reportPathError("Couldn't deduce user directory. ", "[current()]");
        return Path();
    }
    return Path(std::string(buf));
}

bool Path::makePath(const Path & path) {
    if (!path.isValid() || path.isFile())
        return false;
    if (path.isDirectory())
        return true;
    Path parent = path.parentPath();
    // Parents are created first by recursion, so each level exists before its child is made.
    if (parent.isValid() && !parent.isDirectory() && !makePath(parent))
        return false;

    std::string text = path.m_path;
    // The added '/' makes the loop also create the last component.
    if (text.back() != '/')
        text += '/';
    for (std::size_t pos = text.find('/'); pos != std::string::npos; pos = text.find('/', pos + 1)) {
        std::string prefix = text.substr(0, pos);
        // The empty prefix before a leading '/' is skipped.
        if (prefix.empty())
            continue;
        // EEXIST is accepted for each prefix, even when it names a file, which is why the result
        // is checked with isDirectory() at the end.
        if (::mkdir(prefix.c_str(), 0755) == 0 || errno == EEXIST)
            continue;
        reportErrno(errno, {
            {ENOENT,        "Cannot create directory %1, some component of the path doesn't exist!"},
            {EACCES,        "Cannot create directory %1, access denied!"},
            {ENOTDIR,       "Cannot create directory %1, invalid path!"},
            {ENAMETOOLONG,  "ENAMETOOLONG"},
            {EFAULT,        "EFAULT"},
            {ELOOP,         "ELOOP"},
            {ENOMEM,        "ENOMEM"}
        }, path.m_path, "[ZEB_Path::makePath]");
        return false;
    }
    return path.isDirectory();
}

std::vector<std::string> Path::components(const std::string & text, bool withRoot) {
    std::vector<std::string> parts;
    if (withRoot && !text.empty() && text[0] == '/')
        parts.push_back("/");
    std::size_t start = 0;
    // Using <= lets the last component after the final '/' be taken. For example, "/a//b" gives
    // "a", "b", with "/" in front when withRoot is set.
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void Path::removeRelativeParts(std::string & text) {
    // Only texts containing "/../" are processed: "/a/.." without a following slash stays as it
    // is, and "." components are kept.
    if (text.empty() || text.find("/../") == std::string::npos || holdsPlaceholder(text))
        return;
    bool rooted = text[0] == '/';
    // Relative texts keep their ".." because there is nothing known to resolve them against.
    if (!rooted && !(text.size() > 1 && text[1] == ':'))
        return;
    std::vector<std::string> parts = components(text, false);
    for (;;) {
        auto it = std::find(parts.begin(), parts.end(), "..");
        if (it == parts.end())
            break;
        // A ".." at the front would climb above the root; the whole text then becomes empty.
        if (it == parts.begin()) {
            parts.clear();
            break;
        }
        // Removes the ".." and the component before it: "/a/b/../c" gives the parts a, c and the
        // text "/a/c".
        parts.erase(it - 1, it + 1);
    }
    if (parts.empty()) {
        text.clear();
        return;
    }
    text = rooted ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += '/';
        text += parts[i];
    }
}


Path operator/(const Path & lhs, const Path & rhs) {
    // Works on a copy so the left operand stays unchanged.
    Path p(lhs);
    return p /= rhs;
}

Path operator/(const Path & lhs, const std::string & rhs) {
    return lhs / Path(rhs);
}

Path operator/(const std::string & lhs, const Path & rhs) {
    return Path(lhs) / rhs;
}

Path operator/(const Path & lhs, const char * rhs) {
    return lhs / std::string(rhs);
}

FormatString & FormatString::arg(const Path & path) {
    // Substitutes the stored text, which is already normalised.
    return arg(path.str());
}

} // namespace ZEB
