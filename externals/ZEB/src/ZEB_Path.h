#ifndef ZEB_PathH
#define ZEB_PathH

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ZEB {

/*! The name of a file or directory with '/' as its only separator.
    The text is normalised on every assignment from text (trimmed, backslashes
    turned into slashes, one trailing slash removed, ".." resolved in absolute
    paths, a leading "./" removed, a drive letter upper-cased). Composition with
    /= and addExtension() append without normalising again.

    File-system failures never throw: they answer false, -1 or an empty path and
    write an error through the current message handler where a message is defined.
*/
class Path {
public:
    Path() = default;
    Path(const std::string & path);
    /*! \param path must not be null */
    Path(const char * path);

    /*! Replaces the text and normalises it. */
    void set(const std::string & path);
    Path & operator=(const std::string & path);
    /*! \param path must not be null */
    Path & operator=(const char * path);
    void clear() { m_path.clear(); }
    void swap(Path & other) { m_path.swap(other.m_path); }

    std::string str() const { return m_path; }
    /*! The text in the platform's form (the same as str() here). */
    std::string osStr() const { return m_path; }
    bool isValid() const { return !m_path.empty(); }
    /*! True when the first character is '/' or the second one is ':'. */
    bool isAbsolute() const;
    /*! "X:" for a text whose second character is ':', otherwise empty. */
    std::string drive() const;

    /*! The last component. Throws Exception for an empty path. */
    Path filename() const;
    /*! Text after the last '.' of the file name, empty when there is none. */
    std::string extension() const;
    Path withoutExtension() const;
    /*! The directory part; "." for a text without '/'. Throws Exception for an
        empty path and for a bare drive. */
    Path parentPath() const;

    /*! Appends the extension (leading dot optional) without normalising. */
    void addExtension(const std::string & ext);
    /*! Joins the path: inserts a '/' unless the right-hand side begins with one.
        ".", "/" and the empty path change nothing. ".." is not resolved. */
    Path & operator/=(const Path & rhs);
    /*! Normalises the text into a path first, then as operator/=(Path). */
    Path & operator/=(const std::string & rhs);
    Path & operator/=(const char * rhs) { return *this /= std::string(rhs); }
    Path & addPath(const Path & rhs) { return *this /= rhs; }
    /*! This text directly followed by the trimmed text, normalised; no separator is inserted. */
    Path operator+(const std::string & text) const;
    /*! \param text must not be null */
    Path operator+(const char * text) const;

    bool exists() const;
    /*! Exists and is not a directory (devices, pipes and sockets count as files). */
    bool isFile() const;
    bool isDirectory() const;
    /*! Size in bytes; -1 when isFile() is false, 0 when the file cannot be read. */
    int64_t fileSize() const;
    /*! The absolute form, relative paths resolved against the working directory.
        Paths holding a placeholder come back unchanged. */
    Path absolutePath() const;

    /*! The process's working directory; empty (after an error message) on failure. */
    static Path current();
    /*! Creates the directory with all missing parents; true when it exists afterwards. */
    static bool makePath(const Path & path);

    // *** File operations ***

    /*! Copies a file or a directory tree. A file copied onto an existing directory
        goes into it under its own name. False when anything failed, and for devices,
        pipes and a target that is the source itself. */
    static bool copy(const Path & source, const Path & target);
    /*! Renames source to target, replacing an existing target. A failed move never
        loses the target. Refuses to move the working directory or anything on
        its line of components. */
    static bool move(const Path & source, const Path & target);
    /*! Removes a file or a whole directory tree (links are removed, not followed).
        True also when nothing existed. The root is never removed.
        \param unused has no effect */
    static bool remove(const Path & path, bool unused = false);
    static bool setCurrent(const Path & directory);
    /*! Modification time in seconds since the epoch; -1 when the file cannot be queried. */
    int64_t lastWriteTime() const;
    int64_t fileTime() const { return lastWriteTime(); }
    /*! Sets the modification time to a local date and time (month 1..12, full year),
        keeping the access time. */
    static bool setFileTime(const Path & path, int hour, int minute, int second, int day, int month, int year);

    /*! True when the components of one path are a leading part of the other's. */
    static bool isRootPath(const Path & a, const Path & b);
    /*! isRootPath() with the working directory as first path. */
    static bool isRootPath(const Path & p);

    unsigned int branchCount() const;
    /*! Components [start, start+count); count 0 means up to the end. A leading
        "/" is a component of its own. Throws Exception for bad indexes. */
    Path subBranch(unsigned int start, unsigned int count) const;
    bool canCreateRelativePath(const Path & other, std::string & errmsg) const;
    /*! This path relative to base. Throws Exception when no relative path can be built. */
    Path relativePath(const Path & base) const;

    /*! The path of a "file:" URI; other texts are taken as paths. No percent-decoding. */
    static Path fromURI(std::string uri);
    /*! Replaces ':', '&', '?' and '*' by '_'. */
    void makeFatCompatible();

    // *** Placeholders: components written as "${NAME}" or "$(NAME)" ***

    /*! True when the text contains both '{' and '}', or both "$(" and ')'. */
    bool hasPlaceholder() const;
    /*! The name inside the first placeholder, empty when there is none. */
    std::string placeholderString() const;
    /*! Replaces the leading text of path by "${name}". True when the text changed. */
    bool insertPlaceholder(const std::string & name, const Path & path);
    /*! Splits "${NAME}/rest" into its name and the rest. True when a non-empty name was found. */
    bool extractPlaceholder(std::string & name, Path & rest) const;
    /*! A new path with every placeholder component replaced from the table, repeatedly
        until nothing is left to replace. Throws Exception for empty or misplaced
        absolute replacements, unknown placeholders and cyclic definitions. */
    Path withReplacedPlaceholders(const std::map<std::string, Path> & placeholders) const;

private:
    /*! The components of the text split at '/', empty ones dropped; with withRoot
        a leading "/" component when the text begins with '/'. */
    static std::vector<std::string> components(const std::string & text, bool withRoot);
    /*! Resolves ".." in absolute texts without placeholder. */
    static void removeRelativeParts(std::string & text);

    /*! 0 a directory, 1 any other existing object, 2 nothing (symbolic links followed). */
    int directoryExists() const;

    std::string m_path;
};

Path operator/(const Path & lhs, const Path & rhs);
Path operator/(const Path & lhs, const std::string & rhs);
Path operator/(const std::string & lhs, const Path & rhs);
Path operator/(const Path & lhs, const char * rhs);

/*! The bracket characters used by placeholders in the text: '(' and ')' for "$(",
    else '{' and '}', else two zero characters. */
std::pair<char, char> placeholderBrackets(const std::string & text);

} // namespace ZEB

#endif // ZEB_PathH
