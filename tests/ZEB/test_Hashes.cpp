/*
 * Tests the ZEB hashing and encoding helpers against fixed vectors. MD5 is run in one call,
 * stepwise through md5_hash and as 32-bit words. Base64 is encoded and decoded for text and binary
 * data, and SuperFastHash is run directly and in its incremental form. The MD5 inputs include the
 * padding boundaries around one 64-byte block. Base64 decoding is lenient: it stops at the first
 * character outside the alphabet instead of failing.
 */
#include <gtest/gtest.h>

#include <ZEB_crypt.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Copies the characters as unsigned bytes so the byte-vector overloads can be fed the same text.
Bytes bytes(const std::string & s) {
    return Bytes(s.begin(), s.end());
}

} // namespace


TEST(Hashes, Md5Rfc1321Suite) {
    struct Case { std::string text; const char * digest; };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // padding boundaries: 56 bytes need a second block, 64 fill one exactly
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
    };
    // The string and byte-vector overloads must produce the same hex digest for each case.
    for (const Case & c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZEB::md5_str(c.text), c.digest);
        EXPECT_EQ(ZEB::md5_str(bytes(c.text)), c.digest);
    }
}


TEST(Hashes, Md5StepwiseAndWordForms) {
    const std::string text = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    ZEB::md5_hash h;
    int err = -1;
    // uneven pieces that cross the 64-byte block boundary
    for (std::size_t pos = 0; pos < text.size(); pos += 13) {
        h.update(bytes(text.substr(pos, 13)), err);
        EXPECT_EQ(err, 0);
    }
    // finalStr returns the lowercase hex digest, and err is 0 when no step failed.
    EXPECT_EQ(h.finalStr(err), "57edf4a22be3c955ac49da2e2107b67a");
    EXPECT_EQ(err, 0);

    // final can still be called after finalStr and returns the 16 raw bytes of the same digest, so
    // the first and last bytes match the hex text.
    const Bytes digest = h.final(err);
    ASSERT_EQ(digest.size(), 16u);
    EXPECT_EQ(digest[0], 0x57);
    EXPECT_EQ(digest[15], 0x7a);

    // the words are the digest bytes read little-endian
    const std::vector<std::uint32_t> abcWords{0x98500190u, 0xb04fd23cu, 0x7d3f96d6u, 0x727fe128u};
    EXPECT_EQ(ZEB::md5("abc"), abcWords);
    ZEB::md5_hash abc;
    abc.update(bytes("abc"), err);
    std::vector<std::uint32_t> words;
    // final with a word vector fills it with the same four words that md5 on a string returns, and
    // reports success as true.
    EXPECT_TRUE(abc.final(words, err));
    EXPECT_EQ(words, abcWords);
}


TEST(Hashes, Base64Rfc4648Vectors) {
    struct Case { const char * plain; const char * encoded; };
    const Case cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const Case & c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(ZEB::base64_encodeStr(c.plain), c.encoded);
        EXPECT_EQ(ZEB::base64_decodeStr(c.encoded), c.plain);
    }
    // base64_chars is the alphabet the encoder indexes, one character per 6-bit value.
    EXPECT_EQ(ZEB::base64_chars.size(), 64u);
}


TEST(Hashes, Base64BinaryAndAppending) {
    Bytes all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<unsigned char>(i));
    Bytes encoded{'>'};
    // base64_encode appends to the output, so the '>' stays in front. The 256 bytes are 85 full
    // groups of three plus one byte, giving 86 × 4 = 344 characters ending in '==' padding.
    EXPECT_TRUE(ZEB::base64_encode(all, encoded));
    EXPECT_EQ(encoded.size(), 1u + 344u);
    EXPECT_EQ(encoded[0], '>');
    EXPECT_EQ(std::string(encoded.begin() + 1, encoded.begin() + 5), "AAEC");
    EXPECT_EQ(std::string(encoded.end() - 4, encoded.end()), "/w==");

    Bytes decoded{'<'};
    // Decoding also appends, after the '<', giving 1 + 256 = 257 bytes.
    EXPECT_TRUE(ZEB::base64_decode(Bytes(encoded.begin() + 1, encoded.end()), decoded));
    ASSERT_EQ(decoded.size(), 257u);
    EXPECT_EQ(Bytes(decoded.begin() + 1, decoded.end()), all);
}


TEST(Hashes, Base64DecodeStopsAtForeignCharacters) {
    struct Case { std::string encoded; std::string plain; };
    const Case cases[] = {
        {"Zm9v\nYmFy", "foo"},      // line break ends decoding
        {"Zm9vYg==Zm9v", "foob"},   // so does the first '='
        {"Zm9vY", "foo"},           // a single leftover character gives nothing
        {"Zm9vYmE", "fooba"},       // unpadded incomplete groups still count
        {"Zm9vYg", "foob"},
        {"*Zm9v", ""},
        {std::string("Zm\0v", 4), "f"}, // a NUL ends it after a 2-character group
    };
    // Decoding reports no error on a foreign character; it returns whatever was decoded before it.
    for (const Case & c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(ZEB::base64_decodeStr(c.encoded), c.plain);
    }
}


TEST(Hashes, SuperFastHashValues) {
    // remainders of 1 to 3 bytes and bytes above 0x7F (mixed in as signed characters)
    struct Case { std::string data; std::uint32_t hash; };
    const Case cases[] = {
        {"a", 0x115EA782u},
        {"ab", 0x516B8B44u},
        {"abc", 0xD2BE198Au},
        {"abcd", 0xDAD8B8DBu},
        {"hello world", 0xA68C6882u},
        {"\xE4", 0xF00972BFu},
        {"\xE4\xF6", 0x8450D55Cu},
        {"x\xFC\xDF", 0x0CA811CCu},
    };
    // Each case is checked through both the string overload and the pointer-plus-length overload.
    for (const Case & c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(ZEB::SuperFastHash(c.data), c.hash);
        EXPECT_EQ(ZEB::SuperFastHash(c.data.data(), static_cast<int>(c.data.size())), c.hash);
        // the incremental form from the length is the plain form, final step included
        EXPECT_EQ(ZEB::SuperFastHashIncremental(c.data.data(), static_cast<int>(c.data.size()),
                                                static_cast<std::uint32_t>(c.data.size())), c.hash);
    }
    // Starting from a different initial value changes the result, so the third argument really
    // seeds the hash.
    EXPECT_EQ(ZEB::SuperFastHashIncremental("abc", 3, 7), 0x46DBC939u);
}


TEST(Hashes, SuperFastHashEmptyInputIsZero) {
    // Empty data, a null pointer, or a zero or negative length gives 0 before any hashing,
    // whatever seed the incremental form gets.
    EXPECT_EQ(ZEB::SuperFastHash(std::string()), 0u);
    EXPECT_EQ(ZEB::SuperFastHash(nullptr, 5), 0u);
    EXPECT_EQ(ZEB::SuperFastHash("abc", 0), 0u);
    EXPECT_EQ(ZEB::SuperFastHash("abc", -3), 0u);
    EXPECT_EQ(ZEB::SuperFastHashIncremental(nullptr, 3, 99), 0u);
    EXPECT_EQ(ZEB::SuperFastHashIncremental("abc", 0, 99), 0u);
}
