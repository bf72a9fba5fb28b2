/*
 * Checks digests, the keyed hash, AES-128, Base64 and UUIDs against published vectors and against
 * their edge cases. Two small helpers turn text and hex into bytes for the tables. Besides the
 * right answers, the tests pin down what is refused: ciphertext of a wrong length and Base64 that
 * is not strictly formed.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/text/NSRegularExpression.h"
#include "platform/foundation/NSUUID.h"

namespace {
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Takes two digits at a time, so "0f10" gives the bytes 15 and 16. An odd digit at the end is
// dropped without a word.
Bytes fromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TEST(Digest, KnownVectors) {
    struct Case {
        std::string text, md5, sha1;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {"中文", "a7bac2239fcdcb3a067903d8077c4a07", "7be2d2d20c106eee0836c9bc2b939890a78e8fb3"},
    };
    // Each digest is taken from the text and from its bytes, so the two overloads cannot drift
    // apart. The Chinese case also depends on this source being stored as UTF-8.
    for (const auto& c : cases) {
        EXPECT_EQ(md5Hex(c.text), c.md5) << c.text;
        EXPECT_EQ(md5Hex(bytesOf(c.text)), c.md5) << c.text;
        EXPECT_EQ(sha1Hex(c.text), c.sha1) << c.text;
        EXPECT_EQ(sha1Hex(bytesOf(c.text)), c.sha1) << c.text;
    }
}

// RFC 4231's test cases 1, 2, 3 and 6 (a key longer than the block), and an empty key.
TEST(HMACSHA256, Rfc4231VectorsAndComparison) {
    struct Case {
        Bytes key, data;
        std::string mac;
    } cases[] = {
        {Bytes(20, 0x0b), bytesOf("Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {bytesOf("Jefe"), bytesOf("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Bytes(20, 0xaa), Bytes(50, 0xdd), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {Bytes(131, 0xaa), bytesOf("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {Bytes(), Bytes(), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const auto& c : cases) EXPECT_EQ(hexLowercase(hmacSHA256(c.key, c.data)), c.mac) << c.mac;

    Bytes mac = hmacSHA256(bytesOf("Jefe"), bytesOf("what do ya want for nothing?"));
    Bytes other = mac;
    // Flips one bit in the last byte, so a comparison that left out the tail would be caught.
    other.back() ^= 1;
    EXPECT_TRUE(equalInConstantTime(mac, mac));
    EXPECT_FALSE(equalInConstantTime(mac, other));
    EXPECT_FALSE(equalInConstantTime(mac, Bytes(mac.begin(), mac.end() - 1)));
}

TEST(AES128, FipsVectorAndPadding) {
    // FIPS-197 appendix C.1; PKCS#7 adds a whole block of 0x10 to a block-sized input.
    Bytes key = fromHex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = fromHex("00112233445566778899aabbccddeeff");
    auto encrypted = AES128ECBEncrypt(plain, key);
    ASSERT_TRUE(encrypted);
    ASSERT_EQ(encrypted->size(), 32u);
    // Only the first block is compared with the published vector. ECB encrypts each block on its
    // own, so the padding block after it does not change these 16 bytes.
    EXPECT_EQ(hexLowercase(Bytes(encrypted->begin(), encrypted->begin() + 16)), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(AES128ECBDecrypt(*encrypted, key), plain);

    for (size_t n : {0u, 1u, 15u, 17u}) {
        Bytes data(n, 'x');
        auto e = AES128ECBEncrypt(data, key);
        ASSERT_TRUE(e);
        // Padding always adds at least one byte: 0, 1 and 15 bytes give 16, and 17 bytes give 32.
        EXPECT_EQ(e->size(), (n / 16 + 1) * 16);
        EXPECT_EQ(AES128ECBDecrypt(*e, key), data);
    }
}

TEST(AES128, TextKeyIsZeroPaddedAndBadInputGivesNothing) {
    Bytes key = AES128KeyFromText("abc");
    EXPECT_EQ(key, (Bytes{'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A text longer than 16 bytes is cut: the 19 characters here lose "XYZ".
    EXPECT_EQ(AES128KeyFromText("0123456789abcdefXYZ"), bytesOf("0123456789abcdef"));
    // Encrypting with the short key is encrypting with its zero-padded form.
    EXPECT_EQ(AES128ECBEncrypt(bytesOf("record"), bytesOf("abc")), AES128ECBEncrypt(bytesOf("record"), key));

    auto e = AES128ECBEncrypt(bytesOf("secret record"), key);
    ASSERT_TRUE(e);
    EXPECT_FALSE(AES128ECBDecrypt(Bytes(e->begin(), e->end() - 1), key));  // not whole blocks
    // Even an empty plaintext encrypts to one padding block, so empty ciphertext cannot be
    // genuine.
    EXPECT_FALSE(AES128ECBDecrypt(Bytes{}, key));
    // A wrong key usually breaks the padding, but by chance the padding can look right and yield
    // other bytes. The test therefore asks only that the plaintext does not come back.
    EXPECT_NE(AES128ECBDecrypt(*e, AES128KeyFromText("other")), bytesOf("secret record"));
}

TEST(Base64, Rfc4648VectorsAndInvalidInput) {
    struct Case {
        std::string plain, encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NSData_base64EncodedString(bytesOf(c.plain)), c.encoded);
        EXPECT_EQ(NSData_initWithBase64EncodedString(c.encoded), bytesOf(c.plain));
    }
    // 100 bytes become 136 characters, well past the 76 at which MIME encoders break lines, so a
    // wrapping encoder would fail here.
    EXPECT_EQ(NSData_base64EncodedString(Bytes(100, 0xFF)).find('\n'), std::string::npos);
    // Covers the two symbols outside letters and digits: 62, 63, 62, 63 in six bits each make FB
    // FF BF.
    EXPECT_EQ(NSData_initWithBase64EncodedString("+/+/"), (Bytes{0xFB, 0xFF, 0xBF}));
    // The refused forms are missing or excess padding, a line break, the URL-safe alphabet and
    // data after the padding.
    for (std::string bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm-_", "====", "Zg==Zg=="})
        EXPECT_FALSE(NSData_initWithBase64EncodedString(bad)) << bad;
}

TEST(NSUUIDTest, UpperCaseVersion4AndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string s = NSUUID::UUID().UUIDString();
        // The fixed 4 is the version digit, and the 8, 9, A or B that opens the fourth group is
        // the variant.
        EXPECT_TRUE(NSString_matchesRegex(s, "[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")) << s;
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 50u);
}
}  // namespace
