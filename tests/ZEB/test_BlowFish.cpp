/*
 * Tests the ZEB BlowFish cipher against fixed vectors: single blocks, keys from 1 to 56 bytes and
 * longer, the ECB, CBC and CFB modes, padding of short buffers with blanks, and the errors thrown
 * for bad keys and buffers. Hex helpers turn vectors into bytes and back, so results compare as
 * text. The free functions blowfish_encode, blowfish_decode and their string forms must give the
 * same bytes as the class, report failures by return value or message, and leave their output
 * alone when they fail.
 */
#include <gtest/gtest.h>

#include <ZEB_crypt.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Reads two hex digits per byte, so "F0E1" gives {0xF0, 0xE1}; an odd last digit is dropped by the
// i + 1 bound.
Bytes fromHex(const std::string & hex) {
    Bytes b;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        b.push_back(static_cast<unsigned char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return b;
}

// Writes the high nibble first in upper case, so 0x4E becomes "4E", matching the vector strings.
std::string toHex(const Bytes & b) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : b) {
        s += HEX[c >> 4];
        s += HEX[c & 0x0F];
    }
    return s;
}

// Copies the characters without a terminating zero, so "Secret" gives six bytes.
Bytes bytes(const std::string & s) {
    return Bytes(s.begin(), s.end());
}

// The text of the logic_error thrown by f, or "no error".
template <typename F>
std::string thrownText(F f) {
    try {
        f();
    }
    catch (std::logic_error & e) {
        return e.what();
    }
    return "no error";
}

struct EcbVector {
    const char * key;
    const char * plain;
    const char * cipher;
};

// Published ECB vectors first; the later ones were computed with an independent implementation.
const EcbVector ECB_VECTORS[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    // variable key length: 1 and 2 bytes (repeated by the schedule), 4, 16 and 24 bytes
    {"F0", "FEDCBA9876543210", "F9AD597C49DB005E"},
    {"F0E1", "FEDCBA9876543210", "E91D21C1D961A6D6"},
    {"F0E1D2C3", "FEDCBA9876543210", "BE1E639408640F05"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
    // maximum key length of 56 bytes
    {"0102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D2E2F303132333435363738",
     "0011223344556677", "38D9322179246A37"},
};

} // namespace


// Checks the first and last entries of the P-array and of the fourth S-box, so a table cut short
// or shifted shows up.
TEST(BlowFish, PiTablesStartAndEndWithKnownDigits) {
    EXPECT_EQ(ZEB::BlowFish::scm_auiInitP[0], 0x243F6A88u);
    EXPECT_EQ(ZEB::BlowFish::scm_auiInitP[17], 0x8979FB1Bu);
    EXPECT_EQ(ZEB::BlowFish::scm_auiInitS[0][0], 0xD1310BA6u);
    EXPECT_EQ(ZEB::BlowFish::scm_auiInitS[3][255], 0x3AC372E6u);
}


// Each vector is checked both ways through the single-block form and again through the buffer
// form.
TEST(BlowFish, EcbBlockVectors) {
    for (const EcbVector & v : ECB_VECTORS) {
        SCOPED_TRACE(v.key);
        ZEB::BlowFish bf(fromHex(v.key));
        ZEB::BlowFish::sblock block;
        block.BytesToBlock(fromHex(v.plain).data());
        bf.encrypt(block);
        Bytes out(8);
        block.BlockToBytes(out.data() + 8);
        EXPECT_EQ(toHex(out), v.cipher);
        bf.decrypt(block);
        block.BlockToBytes(out.data() + 8);
        EXPECT_EQ(toHex(out), v.plain);

        // the buffer form in ECB gives the same
        Bytes buf = fromHex(v.plain);
        bf.encrypt(buf);
        EXPECT_EQ(toHex(buf), v.cipher);
        bf.decrypt(buf);
        EXPECT_EQ(toHex(buf), v.plain);
    }
}


// The first four bytes form the left word, most significant byte first.
TEST(BlowFish, BlockByteOrderIsBigEndian) {
    ZEB::BlowFish::sblock block;
    const Bytes in = fromHex("0123456789ABCDEF");
    block.BytesToBlock(in.data());
    EXPECT_EQ(block.m_uil, 0x01234567u);
    EXPECT_EQ(block.m_uir, 0x89ABCDEFu);
}


TEST(BlowFish, KeysLongerThan56BytesAreCut) {
    // Index 13 is the 56-byte key; four more bytes must leave its cipher unchanged.
    Bytes key56 = fromHex(ECB_VECTORS[13].key);
    Bytes key60 = key56;
    key60.insert(key60.end(), {0xAA, 0xBB, 0xCC, 0xDD});
    Bytes buf = fromHex("0011223344556677");
    ZEB::BlowFish(key60).encrypt(buf);
    EXPECT_EQ(toHex(buf), "38D9322179246A37");
}


TEST(BlowFish, CbcAndCfbPublishedVectors) {
    const Bytes key = fromHex("0123456789ABCDEFF0E1D2C3B4A59687");
    // The two words give the start value of the chain; without them it is zero, as in
    // ModesWithZeroIvAndBlankPadding.
    ZEB::BlowFish bf(key, 0xFEDCBA98u, 0x76543210u);
    // "7654321 Now is the time for " with its terminating zero, zero-padded to 32 bytes
    Bytes plain = bytes("7654321 Now is the time for ");
    // The 28 characters plus the zero make 29 bytes, and three more zeros fill the fourth block of
    // 8.
    plain.resize(32, 0);

    Bytes cipher;
    bf.encrypt(plain, cipher, ZEB::BlowFish::CBC);
    EXPECT_EQ(toHex(cipher), "6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC");
    Bytes back;
    bf.decrypt(cipher, back, ZEB::BlowFish::CBC);
    EXPECT_EQ(back, plain);

    // CFB is a stream: the first 29 bytes do not depend on the padding
    bf.encrypt(plain, cipher, ZEB::BlowFish::CFB);
    // 58 hex digits are the first 29 bytes, the text with its zero.
    EXPECT_EQ(toHex(cipher).substr(0, 58), "E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200519D57A6C3");
    bf.decrypt(cipher, back, ZEB::BlowFish::CFB);
    EXPECT_EQ(back, plain);
}


TEST(BlowFish, ModesWithZeroIvAndBlankPadding) {
    // 13 bytes are padded with three blanks; expected values from an independent implementation
    struct Case { int mode; const char * cipher; };
    const Case cases[] = {
        {ZEB::BlowFish::ECB, "6F90DFF841EA729682FBDF41156384D6"},
        {ZEB::BlowFish::CBC, "6F90DFF841EA72961146DECC95C40EC3"},
        {ZEB::BlowFish::CFB, "CEF003D14BC886118B4FAB9AA7AC9086"},
        {7, "6F90DFF841EA729682FBDF41156384D6"}, // unknown modes run as ECB
    };
    // "Hello, World!" has 13 bytes, so 16 come out; ECB and CBC share their first 8 bytes because
    // the first block is chained with zero.
    ZEB::BlowFish bf(bytes("Secret"));
    for (const Case & c : cases) {
        SCOPED_TRACE(c.mode);
        Bytes buf = bytes("Hello, World!");
        bf.encrypt(buf, c.mode);
        EXPECT_EQ(toHex(buf), c.cipher);
        // a second call on the same object starts from the same chain
        Bytes again = bytes("Hello, World!");
        bf.encrypt(again, c.mode);
        // Equal results show the chain does not carry over from the previous call.
        EXPECT_EQ(again, buf);
        bf.decrypt(buf, c.mode);
        // Decryption keeps the three padding blanks.
        EXPECT_EQ(buf, bytes("Hello, World!   "));
    }
    // a buffer that is a multiple of 8 gets no padding
    Bytes eight = bytes("Vexalon!");
    // With no mode given the buffer is encrypted as ECB, and 8 bytes stay 8.
    bf.encrypt(eight);
    EXPECT_EQ(toHex(eight), "C3F5CE773AC8C26F");
}


TEST(BlowFish, ArgumentErrors) {
    EXPECT_THROW(ZEB::BlowFish{Bytes()}, ZEB::BlowFish::BlowFishKeyError);
    // The extra parentheses keep this from being read as a function declaration.
    EXPECT_EQ(thrownText([] { ZEB::BlowFish bf((Bytes())); }), "Incorrect key length");

    ZEB::BlowFish bf(bytes("key"));
    Bytes empty, out{1, 2, 3};
    EXPECT_THROW(bf.encrypt(empty), ZEB::BlowFish::BlowFishBufferError);
    EXPECT_THROW(bf.encrypt(empty, out), ZEB::BlowFish::BlowFishBufferError);
    EXPECT_THROW(bf.decrypt(empty), ZEB::BlowFish::BlowFishBufferError);
    Bytes thirteen(13, 'x');
    EXPECT_THROW(bf.decrypt(thirteen), ZEB::BlowFish::BlowFishBufferError);
    EXPECT_THROW(bf.decrypt(thirteen, out, ZEB::BlowFish::CBC), ZEB::BlowFish::BlowFishBufferError);
    // A failed call leaves both the input and the output buffer as they were.
    EXPECT_EQ(thirteen.size(), 13u);
    EXPECT_EQ(out, (Bytes{1, 2, 3}));
    EXPECT_EQ(thrownText([&] { bf.decrypt(thirteen); }), "Incorrect buffer length");
}


TEST(BlowFish, FreeFunctionsBuffer) {
    const Bytes key = bytes("Secret");
    const Bytes sentinel{9, 9};

    Bytes out = sentinel;
    EXPECT_TRUE(ZEB::blowfish_encode(key, bytes("Hello, World!"), out));
    EXPECT_EQ(toHex(out), "6F90DFF841EA729682FBDF41156384D6");
    Bytes plain = sentinel;
    EXPECT_TRUE(ZEB::blowfish_decode(key, out, plain));
    // Decoding keeps the padding blanks, so 16 bytes come back.
    EXPECT_EQ(plain, bytes("Hello, World!   ")); // nothing removed

    // failures leave the output as it was
    struct Case { Bytes key; Bytes input; };
    // An empty key or empty input makes encoding fail.
    const Case encodeFailures[] = { {Bytes(), bytes("abc")}, {key, Bytes()} };
    for (const Case & c : encodeFailures) {
        out = sentinel;
        EXPECT_FALSE(ZEB::blowfish_encode(c.key, c.input, out));
        EXPECT_EQ(out, sentinel);
    }
    // Empty input, 12 bytes that are not a multiple of 8, and an empty key each make decoding
    // fail.
    const Case decodeFailures[] = { {key, Bytes()}, {key, Bytes(12, 1)}, {Bytes(), Bytes(16, 1)} };
    for (const Case & c : decodeFailures) {
        out = sentinel;
        EXPECT_FALSE(ZEB::blowfish_decode(c.key, c.input, out));
        EXPECT_EQ(out, sentinel);
    }
    // Any 16 bytes decode without complaint, since nothing checks the result.
    EXPECT_TRUE(ZEB::blowfish_decode(key, Bytes(16, 1), out));
    EXPECT_EQ(out.size(), 16u);
}


TEST(BlowFish, FreeFunctionsString) {
    const std::string cipher = ZEB::blowfish_encodeStr("Secret", "Hello, World!");
    EXPECT_EQ(toHex(bytes(cipher)), "6F90DFF841EA729682FBDF41156384D6");
    // An empty key or empty text gives an empty string instead of an error.
    EXPECT_EQ(ZEB::blowfish_encodeStr("", "abc"), "");
    EXPECT_EQ(ZEB::blowfish_encodeStr("Secret", ""), "");

    // raw cipher bytes may contain zeros: all-zero key and block
    const std::string zeroCipher = ZEB::blowfish_encodeStr(std::string(8, '\0'), std::string(8, '\0'));
    EXPECT_EQ(toHex(bytes(zeroCipher)), "4EF997456198DD78");

    std::string err = "untouched";
    EXPECT_EQ(ZEB::blowfish_decodeStr("Secret", cipher, err), "Hello, World!   ");
    // A successful decode does not write the error text.
    EXPECT_EQ(err, "untouched");

    // the key is checked before the cipher text
    struct Case { const char * key; std::string cipher; const char * error; };
    // Both cases with an empty key report the key error, whether or not the cipher text is also
    // empty.
    const Case cases[] = {
        {"", "", "Incorrect key length"},
        {"", "12345", "Incorrect key length"},
        {"Secret", "", "String has size 0"},
        {"Secret", "12345", "String size not valid"},
    };
    for (const Case & c : cases) {
        std::string msg;
        EXPECT_EQ(ZEB::blowfish_decodeStr(c.key, c.cipher, msg), "");
        EXPECT_EQ(msg, c.error);
    }
}
