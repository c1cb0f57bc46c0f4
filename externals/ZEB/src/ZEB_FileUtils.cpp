/*
 * Wraps file access around Path. It opens streams and reports whether that worked, reads a first
 * line, a whole file or a leading run of bytes, and reads or rewrites a number stored in a file
 * name. The open helpers call the stream's buffer directly and set the stream state themselves.
 * Callers therefore test the returned bool rather than expecting stream exceptions.
 */
#include "ZEB_FileUtils.h"

#include <algorithm>
#include <sstream>

#include <pwd.h>
#include <unistd.h>

#include "ZEB_Exception.h"
#include "ZEB_StringUtils.h"

namespace ZEB {

Path userDirectory() {
    const passwd * entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr)
        return Path();
    return Path(entry->pw_dir);
}

namespace {

template <typename Stream>
bool openStream(Stream & stream, const Path & path, std::ios_base::openmode mode) {
    // Clearing on success removes a failbit left by an earlier attempt, so a reused stream works
    // again. On failure the failbit makes good() false.
    if (stream.rdbuf()->open(path.str(), mode) != nullptr)
        stream.clear();
    else
        stream.setstate(std::ios_base::failbit);
    return stream.good();
}

} // namespace

bool open_ofstream(std::ofstream & stream, const Path & path, std::ios_base::openmode mode) {
    return openStream(stream, path, mode | std::ios_base::out);
}

bool open_ifstream(std::ifstream & stream, const Path & path, std::ios_base::openmode mode) {
    return openStream(stream, path, mode | std::ios_base::in);
}

std::ofstream * create_ofstream(const Path & path, std::ios_base::openmode mode) {
    std::ofstream * stream = new std::ofstream;
    open_ofstream(*stream, path, mode);
    return stream;
}

std::ifstream * create_ifstream(const Path & path, std::ios_base::openmode mode) {
    std::ifstream * stream = new std::ifstream;
    open_ifstream(*stream, path, mode);
    return stream;
}

std::string read_one_line(const Path & path) {
    std::ifstream in;
    open_ifstream(in, path);
    std::string line;
    // An empty first line still counts as read. The exception comes only when the file cannot be
    // opened or holds no characters at all.
    if (!std::getline(in, line))
        throw Exception("Error reading file '" + path.str() + "'", "[ZEB::readFirstLine]");
    return line;
}

std::string file2String(const Path & path) {
    std::ifstream in;
    if (!open_ifstream(in, path, std::ios_base::binary))
        return std::string();
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::vector<unsigned char> read_some_bytes(const Path & path, unsigned int count, std::string & errmsg) {
    errmsg.clear();
    std::ifstream in;
    // Asks for an unbuffered file buffer before opening, so that only the requested bytes are
    // taken from the file.
    in.rdbuf()->pubsetbuf(nullptr, 0);
    if (!open_ifstream(in, path, std::ios_base::binary)) {
        errmsg = "Cannot open file";
        return std::vector<unsigned char>();
    }
    // Never more than the file holds, whatever the caller asks for.
    std::streamsize available = static_cast<std::streamsize>(std::max<int64_t>(path.fileSize(), 0));
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::min<std::streamsize>(count, available)));
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Trims to the bytes actually read, for example when the file has become shorter since its
    // size was taken.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

unsigned int extract_ID_from_filename(const Path & path) {
    std::string text = path.withoutExtension().str();
    std::size_t pos = text.rfind('_');
    if (pos == std::string::npos)
        return 0;
    // A text after the last '_' that is not a number, such as in "run_abc.txt", falls back to 0.
    return string2valDef<unsigned int>(text.substr(pos + 1), 0);
}

Path replace_ID_in_filename(const Path & path, unsigned int id) {
    std::string text = path.str();
    if (text.find('.') == std::string::npos)
        return Path();
    std::size_t pos = text.rfind('_');
    // For "out_3.csv" and id 9 the stem is "out", giving "out_9.csv". "out.csv" has no '_', so its
    // stem comes from the name without extension, which also gives "out_9.csv".
    std::string stem = pos != std::string::npos ? text.substr(0, pos) : path.withoutExtension().str();
    return Path(stem + "_" + std::to_string(id) + "." + path.extension());
}

bool extract_number_suffix(const Path & path, Path & base, int & number) {
    std::string ext = path.extension();
    std::size_t pos = ext.find('?');
    if (pos == std::string::npos) {
        base = path;
        return false;
    }
    try {
        // string2val throws for a suffix that is not a number. For "data.txt?3" the number is 3
        // and the base becomes "data" + ".txt".
        number = static_cast<int>(string2val<unsigned int>(ext.substr(pos + 1)));
    }
    catch (Exception &) {
        base = path;
        return false;
    }
    base = path.withoutExtension() + "." + ext.substr(0, pos);
    return true;
}

} // namespace ZEB
