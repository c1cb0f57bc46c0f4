#ifndef ZEB_cryptH
#define ZEB_cryptH

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZEB {

/*! Blowfish block cipher (64-bit blocks, 16 rounds, keys of 1 to 56 bytes)
    over byte vectors, with the block modes ECB, CBC and CFB.
*/
class BlowFish {
public:
    /*! Block modes; any value other than CBC and CFB selects ECB. */
    enum Mode {
        ECB = 0,
        CBC = 1,
        CFB = 2 ///< CFB with 64-bit feedback
    };

    /*! One cipher block; bytes map big-endian (bytes 0-3 form the left half). */
    struct sblock {
        sblock(std::uint32_t l = 0, std::uint32_t r = 0) : m_uil(l), m_uir(r) {}

        /*! Reads the 8 bytes starting at pos. */
        void BytesToBlock(const unsigned char * pos);
        /*! Writes the block into the 8 bytes that end just before pos. */
        void BlockToBytes(unsigned char * pos) const;

        sblock & operator^=(const sblock & b) { m_uil ^= b.m_uil; m_uir ^= b.m_uir; return *this; }

        std::uint32_t m_uil;
        std::uint32_t m_uir;
    };

    class BlowFishKeyError : public std::logic_error {
    public:
        BlowFishKeyError() : std::logic_error("Incorrect key length") {}
    };

    class BlowFishBufferError : public std::logic_error {
    public:
        BlowFishBufferError() : std::logic_error("Incorrect buffer length") {}
    };

    /*! Runs the key schedule with the first min(key length, 56) key bytes.
        Throws BlowFishKeyError for an empty key.
    */
    BlowFish(const std::vector<unsigned char> & key, std::uint32_t ivLeft = 0, std::uint32_t ivRight = 0);

    void encrypt(sblock & block) const;
    void decrypt(sblock & block) const;

    /*! Pads the buffer with blanks to a multiple of 8 bytes, then enciphers it in place. */
    void encrypt(std::vector<unsigned char> & buf, int mode = ECB) const;
    /*! Deciphers in place; the buffer must be non-empty and a multiple of 8 bytes. */
    void decrypt(std::vector<unsigned char> & buf, int mode = ECB) const;
    /*! out becomes in, blank-padded and enciphered. */
    void encrypt(const std::vector<unsigned char> & in, std::vector<unsigned char> & out, int mode = ECB) const;
    /*! out becomes in deciphered, exactly as long as in. */
    void decrypt(const std::vector<unsigned char> & in, std::vector<unsigned char> & out, int mode = ECB) const;

    /*! The standard initial tables (hexadecimal digits of pi), generated at build time. */
    static const std::uint32_t scm_auiInitP[18];
    static const std::uint32_t scm_auiInitS[4][256];

private:
    std::uint32_t F(std::uint32_t x) const;
    /*! Enciphers or deciphers a buffer that is already a multiple of 8 bytes. */
    void process(std::vector<unsigned char> & buf, int mode, bool encipher) const;

    /*! Initialisation vector; every CBC or CFB call starts its chain from it,
        so consecutive calls are independent of each other. */
    sblock          m_oChain0;
    std::uint32_t   m_auiP[18];
    std::uint32_t   m_auiS[4][256];
};

/*! Enciphers input (blank-padded) into output with an all-zero IV in ECB mode.
    Returns false, output unchanged, on an empty key or empty input. */
bool blowfish_encode(const std::vector<unsigned char> & key, const std::vector<unsigned char> & input,
                     std::vector<unsigned char> & output);

/*! Deciphers input into output (same length, nothing removed) with an all-zero IV in ECB mode.
    Returns false, output unchanged, when input is empty or not a multiple of 8 bytes, or the key is empty. */
bool blowfish_decode(const std::vector<unsigned char> & key, const std::vector<unsigned char> & input,
                     std::vector<unsigned char> & output);

/*! Raw cipher bytes of the plain text; empty on any error. */
std::string blowfish_encodeStr(const std::string & key, const std::string & plainText);

/*! Deciphered bytes of the cipher text (trailing blanks kept); on error an empty
    result and errmsg set, otherwise errmsg is left as it was. */
std::string blowfish_decodeStr(const std::string & key, const std::string & cipherText, std::string & errmsg);


/*! SuperFastHash over len bytes; 0 for a null pointer or len < 1. */
std::uint32_t SuperFastHash(const char * data, int len);
/*! SuperFastHash over the bytes of a text. */
std::uint32_t SuperFastHash(const std::string & str);
/*! SuperFastHash started from a previous hash instead of the length. */
std::uint32_t SuperFastHashIncremental(const char * data, int len, std::uint32_t lastHash);


/*! MD5 message digest (RFC 1321) computed in steps. The error codes are set to 0 on success. */
class md5_hash {
public:
    md5_hash();

    /*! Feeds bytes; may be called any number of times. */
    void update(const std::vector<unsigned char> & data, int & err);
    /*! The 16 digest bytes of everything fed so far. */
    std::vector<unsigned char> final(int & err) const;
    /*! The digest as four 32-bit words (the MD5 state words A, B, C, D). */
    bool final(std::vector<std::uint32_t> & digest, int & err) const;
    /*! The digest as 32 lower-case hexadecimal characters. */
    std::string finalStr(int & err) const;

private:
    /*! Digest words of the data fed so far; the running state is untouched. */
    std::vector<std::uint32_t> digestWords() const;
    void transform(const unsigned char * block);

    unsigned char   m_buffer[64];
    std::uint32_t   m_count[2]; ///< bit count, low word first
    std::uint32_t   m_state[4];
};

/*! MD5 digest of the text's bytes as four 32-bit words. */
std::vector<std::uint32_t> md5(const std::string & str);
/*! MD5 digest as 32 lower-case hexadecimal characters. */
std::string md5_str(const std::string & str);
std::string md5_str(const std::vector<unsigned char> & data);


/*! The Base64 alphabet of RFC 4648. */
extern const std::string base64_chars;

/*! Appends the Base64 encoding (with '=' padding, no line breaks) of input to output. Always true. */
bool base64_encode(const std::vector<unsigned char> & input, std::vector<unsigned char> & output);
/*! Decodes input and appends the bytes to output; stops at the first '=' or
    the first character outside the alphabet. Always true. */
bool base64_decode(const std::vector<unsigned char> & input, std::vector<unsigned char> & output);
std::string base64_encodeStr(const std::string & str);
std::string base64_decodeStr(const std::string & str);

} // namespace ZEB

#endif // ZEB_cryptH
