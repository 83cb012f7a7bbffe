#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Digests, Base64 and the symmetric cipher. Byte strings travel as std::string.
class Crypto final {
public:
    // MD5 as 32 lower-case hex digits.
    static std::string Md5Hex(std::string_view bytes);
    // MD5 of a file's bytes, read in chunks; nullopt when the file cannot be read.
    static std::optional<std::string> Md5HexOfFile(const std::string& path);

    // Standard alphabet with "=" padding, no line breaks.
    static std::string Base64Encode(std::string_view bytes);
    // Strict: nullopt for a length that is not a multiple of 4, a foreign character or misplaced padding.
    static std::optional<std::string> Base64Decode(std::string_view text);

    // AES-128 in ECB mode with PKCS7 padding. The key must be 16 bytes; decryption fails on bad padding.
    static std::optional<std::string> AesEcbEncrypt(std::string_view key, std::string_view plaintext);
    static std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view ciphertext);

    // n bytes from the cryptographic random source; empty when it fails.
    static std::string RandomBytes(size_t n);
};

}  // namespace engine
