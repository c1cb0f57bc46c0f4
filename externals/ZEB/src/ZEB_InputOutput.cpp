/*
 * Stores strings and number vectors in binary form and reads them back, writes and parses number
 * vectors as text, and reads the lines of a stream block by block. The binary string helpers and
 * the buffer vector helpers both put a 4-byte count in machine byte order before the data. Readers
 * must be called in the same order, and with the same element types, as the writers that filled
 * the stream or buffer. Reading a string or vector from a stream that ends early leaves the target
 * empty and the stream failed. Structural errors throw Exception. The line reader reports progress
 * through a NotificationHandler after each block.
 */
#include "ZEB_InputOutput.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <istream>
#include <ostream>

#include "ZEB_Exception.h"
#include "ZEB_FormatString.h"
#include "ZEB_StreamNumber.h"

namespace ZEB {

NotificationHandler::~NotificationHandler() {
}


void NotificationHandler::notify(double /*fraction*/) {
    notify();
}


// *** Binary strings ***

namespace {

// Copies the raw bytes of the integer, so the length is stored in the host's byte order and is
// read correctly only on a machine with the same order.
void writeLength(std::ostream & out, std::uint32_t len) {
    char buf[4];
    std::memcpy(buf, &len, 4);
    out.write(buf, 4);
}


// On a short read the stream is failed and len is left untouched, so callers must check the result
// before using len.
bool readLength(std::istream & in, std::uint32_t & len) {
    char buf[4];
    if (!in.read(buf, 4))
        return false;
    std::memcpy(&len, buf, 4);
    return true;
}


/*! Reads n bytes into str. The length comes from the file, so the text grows
    only with the bytes actually read: a damaged length cannot make us allocate
    more than the stream holds. */
bool readBytes(std::istream & in, std::string & str, std::uint32_t n) {
    // The 64 KiB stack buffer caps each read. A huge length from a damaged file costs only reads
    // that fail, never one huge allocation.
    const std::uint32_t CHUNK = 65536;
    char buf[CHUNK];
    str.clear();
    while (n > 0) {
        const std::uint32_t count = std::min(n, CHUNK);
        if (!in.read(buf, count)) {
            // A partial text is never handed back: on failure str is empty and the stream stays
            // failed.
            str.clear();
            return false;
        }
        str.append(buf, count);
        n -= count;
    }
    return true;
}

} // namespace


void write_string_binary(std::ostream & out, const std::string & str) {
    writeLength(out, static_cast<std::uint32_t>(str.size()));
    out.write(str.data(), static_cast<std::streamsize>(str.size()));
}


void read_string_binary(std::istream & in, std::string & str, unsigned int maxLength) {
    std::uint32_t len;
    if (!readLength(in, len)) {
        str.clear();
        return;
    }
    // The limit is checked before any byte is read. A length of 0 is accepted here and yields an
    // empty string.
    if (len > maxLength)
        throw Exception("String length exceeds given maximum!", "[read_string_binary]");
    // The result is not checked because readBytes already leaves str empty and the stream failed
    // on a short read, which is what the caller sees.
    readBytes(in, str, len);
}


void write_string_binary_with_termination_character(std::ostream & out, const std::string & str) {
    // The stored length counts the NUL. For example, "abc" is written as length 4 followed by the
    // bytes a, b, c and 0.
    writeLength(out, static_cast<std::uint32_t>(str.size() + 1));
    out.write(str.c_str(), static_cast<std::streamsize>(str.size() + 1));
}


void read_string_binary_with_termination_character(std::istream & in, std::string & str, unsigned int maxLength) {
    const char * const FUNC_ID = "[read_string_binary_with_termination_character]";
    std::uint32_t len;
    if (!readLength(in, len)) {
        str.clear();
        return;
    }
    if (len > maxLength)
        throw Exception("String length exceeds given maximum!", FUNC_ID);
    // A length of 0 cannot be valid because even the empty string stores its NUL. It would also
    // make len - 1 below wrap around.
    if (len == 0)
        throw Exception("Invalid string length, must be > 0!", FUNC_ID);
    // Reads the text bytes first and then the single terminator. The terminator must be 0, or the
    // format is rejected.
    if (!readBytes(in, str, len - 1))
        return;
    char terminator;
    if (!in.get(terminator)) {
        str.clear();
        return;
    }
    if (terminator != 0)
        throw Exception("Invalid string format, missing termination character!", FUNC_ID);
}


// *** Vectors in memory buffers ***

namespace {

const char * typeName(double) { return "double"; }
const char * typeName(unsigned int) { return "unsigned int"; }
const char * typeName(long) { return "long"; }


template <typename T>
void serializeVector(char *& ptr, const std::vector<T> & vec) {
    // Layout is count, then the raw element bytes. For example, three doubles take 4 + 3 * 8 = 28
    // bytes, and ptr ends just past them, ready for the next value.
    const std::uint32_t n = static_cast<std::uint32_t>(vec.size());
    std::memcpy(ptr, &n, 4);
    ptr += 4;
    // memcpy is skipped for empty vectors, whose data() may be null. Passing null to memcpy is
    // undefined even with size 0.
    if (n > 0)
        std::memcpy(ptr, vec.data(), n * sizeof(T));
    ptr += n * sizeof(T);
}


template <typename T>
void deserializeVector(const char *& ptr, std::vector<T> & vec) {
    std::uint32_t n;
    std::memcpy(&n, ptr, 4);
    // The count is checked before ptr moves, so on a mismatch both ptr and vec are left as they
    // were. typeName(T()) picks the overload that names the element type in the message.
    if (n != vec.size())
        throw Exception(FormatString("Invalid vector size %1, expected %2.").arg(n).arg(static_cast<unsigned long>(vec.size())),
                        std::string("ZEB::deserializeVector(") + typeName(T()) + ")");
    ptr += 4;
    if (n > 0)
        std::memcpy(vec.data(), ptr, n * sizeof(T));
    ptr += n * sizeof(T);
}


template <typename T>
void recreateVector(const char *& ptr, std::vector<T> & vec) {
    std::uint32_t n;
    // Peeks at the count without advancing ptr and sizes vec to it. deserializeVector then reads
    // the same count again, and its size check always passes.
    std::memcpy(&n, ptr, 4);
    vec.resize(n);
    deserializeVector(ptr, vec);
}

} // namespace


void serialize_vector(char *& ptr, const std::vector<double> & vec) { serializeVector(ptr, vec); }
void serialize_vector(char *& ptr, const std::vector<unsigned int> & vec) { serializeVector(ptr, vec); }
void serialize_vector(char *& ptr, const std::vector<long> & vec) { serializeVector(ptr, vec); }

void deserialize_vector(const char *& ptr, std::vector<double> & vec) { deserializeVector(ptr, vec); }
void deserialize_vector(const char *& ptr, std::vector<unsigned int> & vec) { deserializeVector(ptr, vec); }
void deserialize_vector(const char *& ptr, std::vector<long> & vec) { deserializeVector(ptr, vec); }

void recreate_vector(const char *& ptr, std::vector<double> & vec) { recreateVector(ptr, vec); }
void recreate_vector(const char *& ptr, std::vector<unsigned int> & vec) { recreateVector(ptr, vec); }
void recreate_vector(const char *& ptr, std::vector<long> & vec) { recreateVector(ptr, vec); }


// *** Number vectors in text streams ***

void write_vector(std::ostream & out, unsigned int n, const double * values, int width) {
    // std::right stays set on the stream after the call, while setw applies only to the next
    // value. That is why setw is repeated for every element.
    for (unsigned int i = 0; i < n; ++i)
        out << std::right << std::setw(width) << values[i];
    out << std::endl;
}


void write_vector(std::ostream & out, const std::string & name, const std::vector<double> & values) {
    // std::left is sticky and stays in force for later output on this stream.
    out << std::left << name << '\t';
    for (double v : values)
        out << v << '\t';
}


void write_vector(std::ostream & out, const char * name, unsigned int n, const double * values, int width) {
    // The name is written left-aligned. The inner call then switches the stream to right
    // alignment, which stays set after return.
    out << std::left << name << '\t';
    write_vector(out, n, values, width);
}


void dump_vector(std::ostream & out, const char * name, unsigned int n, const double * values, int width) {
    out << name << ":" << std::endl;
    for (unsigned int i = 0; i < n; ++i)
        out << "[ " << std::right << std::setw(width) << values[i] << " ]" << std::endl;
}


// When invalid data is found, vec keeps the numbers parsed before it. A null end pointer from
// parse_number is treated as text that is not a number.
bool read_vector(const std::string & str, std::vector<double> & vec, std::string * errmsg) {
    vec.clear();
    const char * pos = str.data();
    const char * const last = pos + str.size();
    for (;;) {
        // white space as a text stream skips it
        while (pos != last && std::isspace(static_cast<unsigned char>(*pos)))
            ++pos;
        if (pos == last)
            break;
        double val;
        const char * end = parse_number(pos, last, val);
        if (end == nullptr) {
            if (errmsg != nullptr)
                *errmsg = FormatString("Couldn't read a vector from string '%1': string contains invalid data.").arg(str).str();
            return false;
        }
        vec.push_back(val);
        pos = end;
    }
    // One number is not a vector: "5" and an all-blank string both fail here, even though every
    // character was read.
    if (vec.size() < 2) {
        if (errmsg != nullptr)
            *errmsg = FormatString("Couldn't read a vector from string '%1'.").arg(str).str();
        return false;
    }
    return true;
}


// *** Block-wise line reader ***

namespace {

template <typename Container>
void readLinesBinary(std::istream & in, const std::vector<std::string> & endMarkers, Container & lines,
                     NotificationHandler * notify, const char * funcId)
{
    const std::streamoff BLOCK_SIZE = 262144;
    // A negative position means the stream cannot tell where it is, so nothing is read. Only the
    // bytes from the current position to the end are processed.
    const std::streamoff start = in.tellg();
    if (start < 0)
        return;
    in.seekg(0, std::ios_base::end);
    const std::streamoff end = in.tellg();
    in.seekg(start);
    if (end <= start)
        return;
    const std::streamoff total = end - start;
    // This is the divisor for progress. For 600000 bytes it is 600000 / 262144 + 1 = 3, so the
    // handler receives 1/3, 2/3 and 3/3.
    const std::streamoff blockCount = total / BLOCK_SIZE + 1;

    // The buffer never exceeds one block. It is smaller when the whole remainder fits into one
    // block.
    std::vector<char> block(static_cast<std::size_t>(std::min(total, BLOCK_SIZE)));
    std::string line;
    std::streamoff offset = 0;  // bytes consumed so far
    for (std::streamoff blockNo = 1; offset < total; ++blockNo) {
        const std::streamoff count = std::min(total - offset, BLOCK_SIZE);
        if (!in.read(block.data(), count))
            throw Exception("Couldn't read string something is wrong.", funcId);
        for (std::streamoff i = 0; i < count; ++i) {
            const char c = block[static_cast<std::size_t>(i)];
            if (c != '\n') {
                // A line may span two blocks because line survives across blocks. Text after the
                // last LF stays in line and is dropped when the function returns.
                line += c;
                continue;
            }
            // Strips the CR of a CRLF line end. Only one CR directly before the LF is removed.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Everything from the first NUL onward is cut off. For example, "ab\0cd" becomes "ab".
            const std::size_t nul = line.find('\0');
            if (nul != std::string::npos)
                line.erase(nul);
            lines.push_back(line);
            line.clear();
            for (const std::string & marker : endMarkers) {
                // This is a prefix test, so the marker "END" also stops at "END_DATA". An empty
                // marker matches every line and stops after the first one.
                if (lines.back().compare(0, marker.size(), marker) == 0) {
                    // Positions the stream on the byte right after this line's LF, so later reads
                    // start with the next line. The progress handler is not called for this
                    // partial block.
                    in.seekg(start + offset + i + 1);
                    return;
                }
            }
        }
        // offset counts whole blocks, so start + offset + i is the absolute position of byte i in
        // the current block.
        offset += count;
        if (notify != nullptr)
            notify->notify(double(blockNo) / double(blockCount));
    }
}

} // namespace


void read_string_list_binary(std::istream & in, const std::vector<std::string> & endMarkers,
                             std::list<std::string> & lines, NotificationHandler * notify)
{
    readLinesBinary(in, endMarkers, lines, notify, "[read_string_list_binary]");
}


void read_string_vector_binary(std::istream & in, const std::vector<std::string> & endMarkers,
                               std::vector<std::string> & lines, NotificationHandler * notify)
{
    readLinesBinary(in, endMarkers, lines, notify, "[read_string_vector_binary]");
}

} // namespace ZEB
