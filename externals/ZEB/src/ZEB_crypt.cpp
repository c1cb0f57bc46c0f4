/*
 * Provides four independent byte utilities: the Blowfish cipher with ECB, CBC and CFB block modes,
 * the SuperFastHash 32-bit hash, MD5 digests and Base64 coding. The BlowFish constructor derives
 * the P-array and S-boxes from the key. Every buffer call then pads or checks the length and goes
 * through process(), which walks the 8-byte blocks and applies the mode around the single-block
 * encrypt() and decrypt(). The free blowfish_* and *Str functions wrap these calls and turn
 * exceptions into false or empty results. md5_hash gathers bytes in a 64-byte buffer and
 * transforms each full block; finishing works on a copy, so updates can continue afterwards.
 */
#include "ZEB_crypt.h"

#include <algorithm>
#include <cstring>

namespace ZEB {

// *** Blowfish ***

void BlowFish::sblock::BytesToBlock(const unsigned char * pos) {
    // Big-endian: bytes 01 02 03 04 give m_uil = 0x01020304.
    m_uil = (std::uint32_t(pos[0]) << 24) | (std::uint32_t(pos[1]) << 16) | (std::uint32_t(pos[2]) << 8) | pos[3];
    m_uir = (std::uint32_t(pos[4]) << 24) | (std::uint32_t(pos[5]) << 16) | (std::uint32_t(pos[6]) << 8) | pos[7];
}


void BlowFish::sblock::BlockToBytes(unsigned char * pos) const {
    // Fills backwards from pos, low byte first, so the right half lands in pos[-4..-1] and the
    // left half in pos[-8..-5], the inverse of BytesToBlock.
    std::uint32_t r = m_uir;
    for (int i = 0; i < 4; ++i, r >>= 8)
        *--pos = static_cast<unsigned char>(r);
    std::uint32_t l = m_uil;
    for (int i = 0; i < 4; ++i, l >>= 8)
        *--pos = static_cast<unsigned char>(l);
}


BlowFish::BlowFish(const std::vector<unsigned char> & key, std::uint32_t ivLeft, std::uint32_t ivRight) :
    m_oChain0(ivLeft, ivRight)
{
    // Checked before the key is indexed; an empty key would make keyLen zero and the modulo below
    // divide by zero.
    if (key.empty())
        throw BlowFishKeyError();
    // Key bytes beyond the 56th are ignored.
    const std::size_t keyLen = std::min<std::size_t>(key.size(), 56);

    std::memcpy(m_auiP, scm_auiInitP, sizeof(m_auiP));
    std::memcpy(m_auiS, scm_auiInitS, sizeof(m_auiS));

    // The key is cycled: with a 5-byte key the 72 bytes consumed for the 18 P words are bytes
    // 0,1,2,3,4,0,1,... , packed big-endian four at a time.
    std::size_t j = 0;
    for (std::uint32_t & p : m_auiP) {
        std::uint32_t data = 0;
        for (int k = 0; k < 4; ++k) {
            data = (data << 8) | key[j];
            j = (j + 1) % keyLen;
        }
        p ^= data;
    }

    // Starts as the all-zero block. Each encryption below feeds on the previous output and on
    // tables already partly replaced, so the order of replacement matters. That makes 9
    // encryptions for P plus 4 × 128 for the S-boxes.
    sblock block;
    for (int i = 0; i < 18; i += 2) {
        encrypt(block);
        m_auiP[i] = block.m_uil;
        m_auiP[i + 1] = block.m_uir;
    }
    for (auto & box : m_auiS) {
        for (int i = 0; i < 256; i += 2) {
            encrypt(block);
            box[i] = block.m_uil;
            box[i + 1] = block.m_uir;
        }
    }
}


// Splits x into four bytes, most significant first, as S-box indices, combining them as ((S0 + S1)
// XOR S2) + S3 modulo 2^32.
std::uint32_t BlowFish::F(std::uint32_t x) const {
    return ((m_auiS[0][x >> 24] + m_auiS[1][(x >> 16) & 0xFF]) ^ m_auiS[2][(x >> 8) & 0xFF]) + m_auiS[3][x & 0xFF];
}


// Sixteen Feistel rounds using P[0..15]; P[16] and P[17] whiten the output.
void BlowFish::encrypt(sblock & block) const {
    std::uint32_t l = block.m_uil;
    std::uint32_t r = block.m_uir;
    for (int i = 0; i < 16; ++i) {
        l ^= m_auiP[i];
        r ^= F(l);
        std::swap(l, r);
    }
    // Cancels the swap of the last round before the final whitening.
    std::swap(l, r);
    r ^= m_auiP[16];
    l ^= m_auiP[17];
    block.m_uil = l;
    block.m_uir = r;
}


// The same network run with the P entries in reverse order, P[17] down to P[2], then P[1] and
// P[0], which undoes encrypt().
void BlowFish::decrypt(sblock & block) const {
    std::uint32_t l = block.m_uil;
    std::uint32_t r = block.m_uir;
    for (int i = 17; i > 1; --i) {
        l ^= m_auiP[i];
        r ^= F(l);
        std::swap(l, r);
    }
    std::swap(l, r);
    r ^= m_auiP[1];
    l ^= m_auiP[0];
    block.m_uil = l;
    block.m_uir = r;
}


void BlowFish::process(std::vector<unsigned char> & buf, int mode, bool encipher) const {
    // The chain restarts from the initialisation vector on each call, so a buffer split over two
    // calls does not give the same result as one call.
    sblock chain = m_oChain0;
    for (std::size_t pos = 0; pos < buf.size(); pos += 8) {
        unsigned char * p = buf.data() + pos;
        sblock block;
        block.BytesToBlock(p);
        if (mode == CBC) {
            if (encipher) {
                // CBC encipher: XOR with the previous cipher block (or the IV), then encrypt; the
                // result is the next chain value.
                block ^= chain;
                encrypt(block);
                chain = block;
            }
            else {
                // The cipher block is kept before decrypting because it, not the plain text,
                // chains into the next block.
                sblock cipher = block;
                decrypt(block);
                block ^= chain;
                chain = cipher;
            }
        }
        else if (mode == CFB) {
            // both directions run the block cipher forwards
            encrypt(chain);
            // CFB: the chain is enciphered and XORed into the data. The cipher block fed back is
            // the output when enciphering and the input when deciphering.
            sblock cipher = block;
            block ^= chain;
            chain = encipher ? block : cipher;
        }
        else {
            if (encipher)
                encrypt(block);
            else
                decrypt(block);
        }
        // BlockToBytes writes the 8 bytes ending before its argument, so p + 8 overwrites the
        // block just read.
        block.BlockToBytes(p + 8);
    }
}


void BlowFish::encrypt(std::vector<unsigned char> & buf, int mode) const {
    if (buf.empty())
        throw BlowFishBufferError();
    // Example: 13 bytes leave remainder 5, so 3 blanks are appended to reach 16; the padding stays
    // in the buffer and in later decrypted text.
    std::size_t rem = buf.size() % 8;
    if (rem != 0)
        buf.resize(buf.size() + 8 - rem, ' ');
    process(buf, mode, true);
}


// Unlike encrypt, a buffer of the wrong length is rejected rather than padded.
void BlowFish::decrypt(std::vector<unsigned char> & buf, int mode) const {
    if (buf.empty() || buf.size() % 8 != 0)
        throw BlowFishBufferError();
    process(buf, mode, false);
}


// Works on a copy and swaps it into out, so out is only replaced when enciphering succeeds.
void BlowFish::encrypt(const std::vector<unsigned char> & in, std::vector<unsigned char> & out, int mode) const {
    std::vector<unsigned char> buf(in);
    encrypt(buf, mode);
    out.swap(buf);
}


void BlowFish::decrypt(const std::vector<unsigned char> & in, std::vector<unsigned char> & out, int mode) const {
    std::vector<unsigned char> buf(in);
    decrypt(buf, mode);
    out.swap(buf);
}


// Uses a zero IV and the default ECB mode; any exception (empty key or empty input) becomes false.
bool blowfish_encode(const std::vector<unsigned char> & key, const std::vector<unsigned char> & input,
                     std::vector<unsigned char> & output)
{
    try {
        BlowFish bf(key);
        bf.encrypt(input, output);
        return true;
    }
    catch (...) {
        return false;
    }
}


bool blowfish_decode(const std::vector<unsigned char> & key, const std::vector<unsigned char> & input,
                     std::vector<unsigned char> & output)
{
    // Checked here as well as inside decrypt, so a bad length returns false before the key
    // schedule runs.
    if (input.empty() || input.size() % 8 != 0)
        return false;
    try {
        BlowFish bf(key);
        bf.decrypt(input, output);
        return true;
    }
    catch (...) {
        return false;
    }
}


std::string blowfish_encodeStr(const std::string & key, const std::string & plainText) {
    std::vector<unsigned char> out;
    if (!blowfish_encode(std::vector<unsigned char>(key.begin(), key.end()),
                         std::vector<unsigned char>(plainText.begin(), plainText.end()), out))
        return std::string();
    return std::string(out.begin(), out.end());
}


std::string blowfish_decodeStr(const std::string & key, const std::string & cipherText, std::string & errmsg) {
    try {
        // The key schedule runs before the length checks, so an empty key reports "Incorrect key
        // length" through the std::exception handler even when the text is also empty.
        BlowFish bf(std::vector<unsigned char>(key.begin(), key.end()));
        if (cipherText.empty()) {
            errmsg = "String has size 0";
            return std::string();
        }
        if (cipherText.size() % 8 != 0) {
            errmsg = "String size not valid";
            return std::string();
        }
        std::vector<unsigned char> buf(cipherText.begin(), cipherText.end());
        bf.decrypt(buf);
        return std::string(buf.begin(), buf.end());
    }
    catch (std::exception & ex) {
        errmsg = ex.what();
    }
    catch (...) {
        errmsg = "Unknown exception";
    }
    return std::string();
}


// *** SuperFastHash ***

namespace {

inline std::uint32_t get16bits(const char * d) {
    return std::uint32_t(static_cast<unsigned char>(d[0])) | (std::uint32_t(static_cast<unsigned char>(d[1])) << 8);
}

// the remaining bytes enter the hash as signed characters
inline std::uint32_t signedByte(char c) {
    // Sign extension: byte 0x80 becomes 0xFFFFFF80 before it is shifted or added.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
}

} // namespace


// A null pointer or non-positive length returns 0 rather than lastHash.
std::uint32_t SuperFastHashIncremental(const char * data, int len, std::uint32_t lastHash) {
    if (data == nullptr || len < 1)
        return 0;
    std::uint32_t hash = lastHash;
    // The main loop takes 4 bytes per step; the 0 to 3 leftover bytes are mixed in by the switch
    // below.
    const int rem = len & 3;
    for (int blocks = len >> 2; blocks > 0; --blocks, data += 4) {
        hash += get16bits(data);
        const std::uint32_t tmp = (get16bits(data + 2) << 11) ^ hash;
        hash = (hash << 16) ^ tmp;
        hash += hash >> 11;
    }
    switch (rem) {
        case 3:
            hash += get16bits(data);
            hash ^= hash << 16;
            hash ^= signedByte(data[2]) << 18;
            hash += hash >> 11;
            break;
        case 2:
            hash += get16bits(data);
            hash ^= hash << 11;
            hash += hash >> 17;
            break;
        case 1:
            hash += signedByte(data[0]);
            hash ^= hash << 10;
            hash += hash >> 1;
            break;
        default:
            break;
    }
    // final avalanche
    hash ^= hash << 3;
    hash += hash >> 5;
    hash ^= hash << 4;
    hash += hash >> 17;
    hash ^= hash << 25;
    hash += hash >> 6;
    return hash;
}


std::uint32_t SuperFastHash(const char * data, int len) {
    // The plain hash seeds the state with the length, so for a chain of calls lastHash should be
    // the previous result.
    return SuperFastHashIncremental(data, len, static_cast<std::uint32_t>(len));
}


std::uint32_t SuperFastHash(const std::string & str) {
    return SuperFastHash(str.data(), static_cast<int>(str.size()));
}


// *** MD5 ***

namespace {

inline std::uint32_t rotl(std::uint32_t x, unsigned int n) {
    // n is always between 4 and 23 here, so neither shift reaches 32.
    return (x << n) | (x >> (32 - n));
}

// per-round shift amounts and sine-derived constants of RFC 1321
const unsigned int MD5_SHIFTS[4][4] = { {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21} };

const std::uint32_t MD5_T[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391
};

} // namespace


md5_hash::md5_hash() :
    m_buffer(),
    m_count{0, 0},
    m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}
{
}


// Processes one 64-byte block into the four state words.
void md5_hash::transform(const unsigned char * block) {
    std::uint32_t x[16];
    // The block is read as sixteen little-endian words.
    for (int i = 0; i < 16; ++i)
        x[i] = std::uint32_t(block[4 * i]) | (std::uint32_t(block[4 * i + 1]) << 8) |
               (std::uint32_t(block[4 * i + 2]) << 16) | (std::uint32_t(block[4 * i + 3]) << 24);

    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    // Round 0 takes message words in order; rounds 1 to 3 pick them by (5i+1), (3i+5) and 7i
    // modulo 16, e.g. step 17 uses word 6.
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        std::uint32_t f;
        int k;
        switch (round) {
            case 0:  f = (b & c) | (~b & d); k = i; break;
            case 1:  f = (b & d) | (c & ~d); k = (5 * i + 1) % 16; break;
            case 2:  f = b ^ c ^ d;          k = (3 * i + 5) % 16; break;
            default: f = c ^ (b | ~d);       k = (7 * i) % 16; break;
        }
        // The four registers rotate each step, so after 64 steps a..d line up again with the state
        // words they started from.
        const std::uint32_t next = b + rotl(a + f + x[k] + MD5_T[i], MD5_SHIFTS[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The block result is added to the state, not assigned.
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}


void md5_hash::update(const std::vector<unsigned char> & data, int & err) {
    err = 0;
    // Bytes already waiting in m_buffer, taken from the old bit count: 100 bytes fed earlier give
    // 800 bits and index 36.
    std::size_t index = (m_count[0] >> 3) & 0x3F;
    // The bit count is kept as two 32-bit halves and added in 64 bits, so the carry into
    // m_count[1] is not lost.
    const std::uint64_t bits = (std::uint64_t(m_count[1]) << 32 | m_count[0]) + std::uint64_t(data.size()) * 8;
    m_count[0] = static_cast<std::uint32_t>(bits);
    m_count[1] = static_cast<std::uint32_t>(bits >> 32);

    std::size_t pos = 0;
    while (pos < data.size()) {
        // Copies at most up to the end of the 64-byte buffer; a partial tail stays buffered for
        // the next update or for padding.
        const std::size_t n = std::min(data.size() - pos, 64 - index);
        std::memcpy(m_buffer + index, data.data() + pos, n);
        pos += n;
        index += n;
        if (index == 64) {
            transform(m_buffer);
            index = 0;
        }
    }
}


std::vector<std::uint32_t> md5_hash::digestWords() const {
    // Padding goes into a copy, so this object's state and count stay ready for more update calls.
    md5_hash h(*this);
    unsigned char bitCount[8];
    for (int i = 0; i < 8; ++i)
        bitCount[i] = static_cast<unsigned char>(m_count[i / 4] >> (8 * (i % 4)));

    // pad with 0x80 and zeros to 56 bytes modulo 64, then append the bit count
    const std::size_t index = (m_count[0] >> 3) & 0x3F;
    // Pads so that padding plus the 8 count bytes end on a 64-byte boundary: index 0 adds 56
    // bytes, index 60 adds 60 bytes (68 in all, reaching 128).
    std::vector<unsigned char> padding((index < 56 ? 56 : 120) - index, 0);
    padding[0] = 0x80;
    // The length in bits, low byte first, captured before the padding itself raised the copy's
    // count.
    padding.insert(padding.end(), bitCount, bitCount + 8);
    int err;
    h.update(padding, err);
    // After the copy's final block, its state words are the digest.
    return std::vector<std::uint32_t>(h.m_state, h.m_state + 4);
}


std::vector<unsigned char> md5_hash::final(int & err) const {
    err = 0;
    std::vector<unsigned char> digest;
    // Each word is written low byte first, giving the 16 digest bytes in standard MD5 order.
    for (std::uint32_t w : digestWords())
        for (int i = 0; i < 4; ++i)
            digest.push_back(static_cast<unsigned char>(w >> (8 * i)));
    return digest;
}


bool md5_hash::final(std::vector<std::uint32_t> & digest, int & err) const {
    err = 0;
    digest = digestWords();
    return true;
}


std::string md5_hash::finalStr(int & err) const {
    // High nibble first, so the digest byte 0xd4 appears as "d4".
    static const char HEX[] = "0123456789abcdef";
    std::string str;
    for (unsigned char c : final(err)) {
        str += HEX[c >> 4];
        str += HEX[c & 0x0F];
    }
    return str;
}


std::vector<std::uint32_t> md5(const std::string & str) {
    md5_hash h;
    int err;
    h.update(std::vector<unsigned char>(str.begin(), str.end()), err);
    std::vector<std::uint32_t> digest;
    // Returns an empty vector if either step reports an error or final returns false.
    if (err != 0 || !h.final(digest, err) || err != 0)
        return std::vector<std::uint32_t>();
    return digest;
}


std::string md5_str(const std::vector<unsigned char> & data) {
    md5_hash h;
    int err;
    h.update(data, err);
    return h.finalStr(err);
}


std::string md5_str(const std::string & str) {
    return md5_str(std::vector<unsigned char>(str.begin(), str.end()));
}


// *** Base64 ***

const std::string base64_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";


bool base64_encode(const std::vector<unsigned char> & input, std::vector<unsigned char> & output) {
    const char * alphabet = base64_chars.c_str();
    std::size_t pos = 0;
    // Each full group of 3 bytes gives four 6-bit indices, most significant first; "Man" gives
    // "TWFu".
    for (; pos + 3 <= input.size(); pos += 3) {
        const std::uint32_t v = (std::uint32_t(input[pos]) << 16) | (std::uint32_t(input[pos + 1]) << 8) | input[pos + 2];
        for (int shift = 18; shift >= 0; shift -= 6)
            output.push_back(static_cast<unsigned char>(alphabet[(v >> shift) & 0x3F]));
    }
    const std::size_t rem = input.size() - pos;
    if (rem > 0) {
        // Missing trailing bytes count as zeros; for 1 byte the output is 2 characters plus "==",
        // for 2 bytes 3 characters plus "=".
        std::uint32_t v = std::uint32_t(input[pos]) << 16;
        if (rem == 2)
            v |= std::uint32_t(input[pos + 1]) << 8;
        // rem bytes give rem + 1 characters, then '=' up to the group of 4
        for (std::size_t i = 0; i < 4; ++i)
            output.push_back(i <= rem ? static_cast<unsigned char>(alphabet[(v >> (18 - 6 * i)) & 0x3F]) : '=');
    }
    return true;
}


bool base64_decode(const std::vector<unsigned char> & input, std::vector<unsigned char> & output) {
    std::uint32_t group = 0;
    int count = 0;
    for (unsigned char c : input) {
        // The loop stops at the first '=' or foreign character, including line breaks, and later
        // input is ignored.
        const std::size_t idx = base64_chars.find(static_cast<char>(c));
        if (c == '=' || idx == std::string::npos)
            break;
        // Four characters accumulate 24 bits, which are then emitted as 3 bytes.
        group = (group << 6) | static_cast<std::uint32_t>(idx);
        if (++count == 4) {
            output.push_back(static_cast<unsigned char>(group >> 16));
            output.push_back(static_cast<unsigned char>(group >> 8));
            output.push_back(static_cast<unsigned char>(group));
            group = 0;
            count = 0;
        }
    }
    // an incomplete group of 2 or 3 characters carries 1 or 2 bytes
    if (count >= 2) {
        // Shifts the partial group into place as if padded; a single leftover character carries
        // under one byte and is dropped.
        group <<= 6 * (4 - count);
        output.push_back(static_cast<unsigned char>(group >> 16));
        if (count == 3)
            output.push_back(static_cast<unsigned char>(group >> 8));
    }
    return true;
}


std::string base64_encodeStr(const std::string & str) {
    std::vector<unsigned char> out;
    // The result is always true and therefore ignored.
    base64_encode(std::vector<unsigned char>(str.begin(), str.end()), out);
    return std::string(out.begin(), out.end());
}


std::string base64_decodeStr(const std::string & str) {
    std::vector<unsigned char> out;
    base64_decode(std::vector<unsigned char>(str.begin(), str.end()), out);
    return std::string(out.begin(), out.end());
}

} // namespace ZEB
