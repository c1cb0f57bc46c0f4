/*
 * Recognizes, inserts, extracts and expands named placeholders that stand for whole path
 * components, spelled $(name) or ${name}. placeholderBrackets picks the round form whenever "$("
 * and ")" occur and otherwise the braces, and hasPlaceholder, placeholderString and
 * withReplacedPlaceholders follow that choice. insertPlaceholder and extractPlaceholder work only
 * with the brace form. withReplacedPlaceholders expands from a name-to-path table pass after pass
 * until nothing changes. It rejects cycles, empty or misplaced absolute replacements, and
 * placeholders it cannot resolve.
 */
#include "ZEB_Path.h"

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"

namespace ZEB {

std::pair<char, char> placeholderBrackets(const std::string & text) {
    // The round form needs '$(', but the brace form only needs '{' and '}' somewhere, so any path
    // containing both braces counts as having a placeholder.
    if (text.find("$(") != std::string::npos && text.find(')') != std::string::npos)
        return {'(', ')'};
    if (text.find('{') != std::string::npos && text.find('}') != std::string::npos)
        return {'{', '}'};
    return {0, 0};
}

bool Path::hasPlaceholder() const {
    return placeholderBrackets(m_path).first != 0;
}

std::string Path::placeholderString() const {
    std::pair<char, char> brackets = placeholderBrackets(m_path);
    if (brackets.first == 0)
        return std::string();
    std::size_t open = m_path.find(brackets.first);
    // The closing bracket is searched from the opening one onward: /x/${ROOT}/y gives ROOT.
    std::size_t close = m_path.find(brackets.second, open);
    if (open == std::string::npos || close == std::string::npos)
        return std::string();
    return m_path.substr(open + 1, close - open - 1);
}

bool Path::insertPlaceholder(const std::string & name, const Path & path) {
    const std::string & prefix = path.m_path;
    // The match is textual: the path's text must begin with the prefix's text.
    if (m_path.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::string rest = m_path.substr(prefix.size());
    // For example, /data/proj/src with prefix /data/proj leaves /src, which loses its slash and
    // yields ${ROOT}/src; the prefix alone yields ${ROOT}/.
    if (!rest.empty())
        rest.erase(0, 1); // the separator after the prefix
    m_path = "${" + name + "}/" + rest;
    return true;
}

bool Path::extractPlaceholder(std::string & name, Path & rest) const {
    std::size_t open = m_path.find('{');
    std::size_t close = open == std::string::npos ? std::string::npos : m_path.find('}', open);
    if (close == std::string::npos) {
        name.clear();
        rest = *this;
        return false;
    }
    name = m_path.substr(open + 1, close - open - 1);
    // close + 2 skips the '}' and the separator after it: ${ROOT}/src gives name ROOT and rest
    // src, and ${ROOT} alone gives an empty rest.
    rest = close + 2 < m_path.size() ? Path(m_path.substr(close + 2)) : Path();
    // An empty name such as ${} returns false although name and rest were set.
    return !name.empty();
}

Path Path::withReplacedPlaceholders(const std::map<std::string, Path> & placeholders) const {
    const char * const FUNC_ID = "[Path::withReplacedPlaceholders]";
    std::pair<char, char> brackets = placeholderBrackets(m_path);
    if (brackets.first == 0)
        return *this;
    auto placeholderText = [&brackets](const std::string & name) {
        return std::string("$") + brackets.first + name + brackets.second;
    };

    // Every pass resolves one level of nesting; with more passes than entries
    // the table must lead back to itself.
    Path path(*this);
    for (std::size_t pass = 0; ; ++pass) {
        if (pass > placeholders.size())
            throw Exception(FormatString("Cyclic placeholder definition while replacing placeholders in path '%1'.").arg(m_path), FUNC_ID);
        // Whether the path began with '/' is remembered so the slash can be restored if the first
        // component comes back relative.
        bool rooted = !path.m_path.empty() && path.m_path[0] == '/';
        std::vector<std::string> parts = components(path.m_path, false);
        if (parts.empty())
            break;
        bool replaced = false;
        Path result;
        for (const std::string & part : parts) {
            Path piece(part);
            for (const auto & entry : placeholders) {
                // Only a component that is exactly the placeholder is replaced; text such as
                // ${A}.txt stays and ends in the unknown-placeholder error below.
                if (placeholderText(entry.first) != part)
                    continue;
                replaced = true;
                if (!entry.second.isValid())
                    throw Exception(FormatString("Path for placeholder '%1' is empty.").arg(entry.first), FUNC_ID);
                // An absolute replacement may only stand first, since it cannot be appended to
                // earlier components.
                if (entry.second.isAbsolute() && result.isValid())
                    throw Exception(FormatString("Cannot add absolute path '%1' (from replacing placeholder '%2') to path part '%3'.")
                                    .arg(entry.second.m_path).arg(part).arg(result.m_path), FUNC_ID);
                piece = entry.second;
                break;
            }
            // The first piece starts the result; if the path was rooted, a relative first piece
            // without a drive gets the leading '/' back.
            if (result.isValid())
                result /= piece;
            else if (rooted && !piece.isAbsolute() && piece.drive().empty())
                result = Path("/" + piece.m_path);
            else
                result = piece;
        }
        path = result;
        // A pass without any replacement ends the loop. With two entries A = ${B} and B = ${A},
        // replacements never stop, and pass 3 throws.
        if (!replaced)
            break;
    }

    std::string opening = std::string("$") + brackets.first;
    // Anything still spelled $( or ${ was not resolved; the message lists every table entry with
    // its absolute path.
    std::size_t pos = path.m_path.find(opening);
    if (pos != std::string::npos) {
        std::size_t close = path.m_path.find(brackets.second, pos);
        std::string unknown = path.m_path.substr(pos, close == std::string::npos ? std::string::npos : close - pos + 1);
        std::string known;
        for (const auto & entry : placeholders) {
            if (!known.empty())
                known += '\n';
            known += placeholderText(entry.first) + " = " + entry.second.absolutePath().m_path;
        }
        throw Exception(FormatString("Unknown or undefined path placeholder '%1'. Known placeholders are:\n%2")
                        .arg(unknown).arg(known), "[Project::replacePlaceHolders]");
    }
    return path;
}

} // namespace ZEB
