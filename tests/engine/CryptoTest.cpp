/*
 * Checks digests, Base64, AES in ECB mode and random bytes against known answers and round trips.
 * Binary inputs and expected results are written as hex and turned into byte strings by one
 * helper, which also builds the key that the AES tests share. Malformed text, a wrong key size and
 * a missing file are expected to come back as std::nullopt, so the tests compare results with it
 * directly instead of catching exceptions.
 */
#include "engine/Crypto.h"

#include <gtest/gtest.h>

#include "engine/Files.h"
#include "support/EngineFixture.h"

using engine::Crypto;

namespace {

// Reads two digits at a time, so "0a" becomes the single byte 10. The bound i + 1 drops a lone
// last digit, and std::stoi throws if a pair does not start with a hex digit.
std::string FromHex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

const std::string kKey = FromHex("000102030405060708090a0b0c0d0e0f");

TEST(CryptoTest, Md5MatchesReferenceVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (auto& [input, digest] : cases) EXPECT_EQ(Crypto::Md5Hex(input), digest) << input;
}

TEST(CryptoTest, Md5OfFileMatchesDigestOfItsBytes) {
    testsupport::TempDir dir;
    // The length, 204807, is odd, so it is no multiple of a power-of-two chunk and the last read
    // comes up short.
    std::string content(200 * 1024 + 7, '\0');  // more than one read chunk
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(engine::Files::WriteBytesAtomic(dir / "bundle.ab", content));
    ASSERT_TRUE(engine::Files::WriteBytesAtomic(dir / "empty", ""));

    EXPECT_EQ(Crypto::Md5HexOfFile(dir / "bundle.ab"), Crypto::Md5Hex(content));
    // An empty file has the digest of zero bytes, while a missing file has no digest; callers can
    // tell the two apart.
    EXPECT_EQ(Crypto::Md5HexOfFile(dir / "empty"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5HexOfFile(dir / "missing"), std::nullopt);
}

TEST(CryptoTest, Base64MatchesReferenceVectorsBothWays) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (auto& [bytes, text] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(bytes), text);
        // The last row needs its explicit length 3 because its first byte is zero. Its bits 00 FF
        // FE split into 0, 15, 63 and 62, which are A, P, / and +.
        EXPECT_EQ(Crypto::Base64Decode(text), bytes) << text;
    }
    // 256 is 85 groups of three plus one byte, so this text also ends in padding.
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
}

TEST(CryptoTest, Base64RejectsMalformedText) {
    for (const std::string& bad :
         std::vector<std::string>{"Zg=", "Zg", "Zm9v\n", " Zm9v", "Zm9*", "Zg=a",
                                  "Z===", "====", "Zg==Zg==", "Zm-_", std::string("Zm\0v", 4)})
        EXPECT_EQ(Crypto::Base64Decode(bad), std::nullopt) << bad;
}

TEST(CryptoTest, AesEcbMatchesReferenceVectorWithPadding) {
    // The standard's example block; the second block is the full block of padding.
    const std::string plain = FromHex("00112233445566778899aabbccddeeff");
    const std::string cipher = FromHex("69c4e0d86a7b0430d8cdb78070b4c55a954f64f2e4e86e9eee82d20216684899");
    EXPECT_EQ(Crypto::AesEcbEncrypt(kKey, plain), cipher);
    EXPECT_EQ(Crypto::AesEcbDecrypt(kKey, cipher), plain);
    // Eight bytes of text are padded to one block of 16, hence 24 Base64 characters.
    EXPECT_EQ(Crypto::Base64Encode(Crypto::AesEcbEncrypt(kKey, "Chipfall").value()),
              "OOY4z2h0ehF/cQ+PGNgxWQ==");
}

TEST(CryptoTest, AesEcbRoundTripsEveryLength) {
    for (size_t n : {0, 1, 15, 16, 17, 31, 32, 1000}) {
        std::string plain(n, '\0');
        for (size_t i = 0; i < n; ++i) plain[i] = static_cast<char>(i * 13 + 1);
        auto cipher = Crypto::AesEcbEncrypt(kKey, plain);
        ASSERT_TRUE(cipher) << n;
        // Padding is added even to whole blocks: 15 bytes give 16, 16 give 32 and 1000 give 1008.
        EXPECT_EQ(cipher->size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(Crypto::AesEcbDecrypt(kKey, *cipher), plain) << n;
    }
}

TEST(CryptoTest, AesEcbFailsOnBadKeyOrCiphertext) {
    // Only 16-byte keys are accepted. Lengths 24 and 32 are AES key sizes too, but must fail here
    // instead of selecting another variant.
    for (size_t keySize : {0, 15, 17, 24, 32}) {
        std::string key(keySize, 'k');
        EXPECT_EQ(Crypto::AesEcbEncrypt(key, "text"), std::nullopt) << keySize;
        EXPECT_EQ(Crypto::AesEcbDecrypt(key, std::string(16, 'c')), std::nullopt) << keySize;
    }
    auto cipher = Crypto::AesEcbEncrypt(kKey, "some text").value();
    EXPECT_EQ(Crypto::AesEcbDecrypt(kKey, cipher.substr(0, 15)), std::nullopt);  // not whole blocks
    // Even empty plain text encrypts to one block, so an empty cipher text cannot be a valid
    // result.
    EXPECT_EQ(Crypto::AesEcbDecrypt(kKey, ""), std::nullopt);
    // A block of zeros under this key: it decrypts to a final byte of 0, which is no valid padding.
    EXPECT_EQ(Crypto::AesEcbDecrypt(kKey, FromHex("c6a13b37878f5b826f4f8162a1c8d879")), std::nullopt);
}

TEST(CryptoTest, RandomBytesHaveTheLengthAndDiffer) {
    EXPECT_EQ(Crypto::RandomBytes(0), "");
    std::string a = Crypto::RandomBytes(32), b = Crypto::RandomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(b.size(), 32u);
    EXPECT_NE(a, b);
}

}  // namespace
