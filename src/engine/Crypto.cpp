/*
 * Wraps OpenSSL for MD5 digests, Base64 text, AES-128 in ECB mode and random bytes. The functions
 * share no state; contexts and files are held by unique_ptr, so each early return releases them.
 * Failure comes back as nullopt where the return type has one and as an empty string elsewhere.
 * Lengths are limited or split into chunks because several of the OpenSSL calls take an int.
 */
#include "engine/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/Log.h"

namespace engine {
namespace {

struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Writes the high half of each byte first: 0xAF gives index 10, then 15, so "af".
std::string Hex(const unsigned char* bytes, size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string out(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0xF];
    }
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Serves both directions and needs a key of exactly 16 bytes. OpenSSL's default padding stays on,
// so 16 bytes of plaintext encrypt to 32, and decrypting input of a wrong length or with bad
// padding gives nullopt.
std::optional<std::string> AesEcb(std::string_view key, std::string_view input, bool encrypt) {
    if (key.size() != 16 || input.size() > static_cast<size_t>(INT_MAX - 32)) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    auto* k = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Leaves room for one more block than the input; the limit above keeps the total within an
    // int.
    std::string out(input.size() + 16, '\0');
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int n = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // Appends behind the n bytes already written, so n + tail is the true length.
    if (EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

}  // namespace

std::string Crypto::Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        Log::Error("Crypto: MD5 failed");
        return {};
    }
    return Hex(digest, size);
}

std::optional<std::string> Crypto::Md5HexOfFile(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        // A file that does not exist is not logged; the caller just gets nullopt.
        if (errno != ENOENT) Log::Error("Crypto: cannot read " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
    // Hashing piece by piece keeps memory use the same for a file of any size.
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) {
        if (EVP_DigestUpdate(ctx.get(), buffer, n) != 1) return std::nullopt;
    }
    // fread returns 0 at the end of the file and on an error alike. Without this test a partly
    // read file would yield a digest.
    if (std::ferror(f.get())) {
        Log::Error("Crypto: cannot read " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &size) != 1) return std::nullopt;
    return Hex(digest, size);
}

std::string Crypto::Base64Encode(std::string_view bytes) {
    std::string out;
    // EVP_EncodeBlock takes an int length: encode in whole groups of three bytes.
    constexpr size_t chunk = 3 * 1024 * 1024;
    for (size_t at = 0; at < bytes.size(); at += chunk) {
        size_t len = std::min(chunk, bytes.size() - at);
        // Five bytes need 4 * ((5 + 2) / 3) = 8 characters. The extra one takes the terminating
        // zero that EVP_EncodeBlock writes, and the resize drops it again.
        std::string part(4 * ((len + 2) / 3) + 1, '\0');
        int written =
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(part.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data() + at), static_cast<int>(len));
        part.resize(static_cast<size_t>(written));
        out += part;
    }
    return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();
    size_t padding = 0;
    // At least four characters are left here, so looking one back from the last is in range.
    // "TQ==" has padding 2: it decodes to three bytes, and cutting two leaves "M".
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    // Also refuses an '=' anywhere before the padding.
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Char(text[i])) return std::nullopt;
    std::string out;
    // A multiple of four, so no group of characters is split between chunks.
    constexpr size_t chunk = 4 * 1024 * 1024;
    for (size_t at = 0; at < text.size(); at += chunk) {
        size_t len = std::min(chunk, text.size() - at);
        std::string part(len / 4 * 3, '\0');
        int written =
            EVP_DecodeBlock(reinterpret_cast<unsigned char*>(part.data()),
                            reinterpret_cast<const unsigned char*>(text.data() + at), static_cast<int>(len));
        if (written < 0) return std::nullopt;
        out += part;
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(out.size() - padding);
    return out;
}

std::optional<std::string> Crypto::AesEcbEncrypt(std::string_view key, std::string_view plaintext) {
    return AesEcb(key, plaintext, true);
}

std::optional<std::string> Crypto::AesEcbDecrypt(std::string_view key, std::string_view ciphertext) {
    return AesEcb(key, ciphertext, false);
}

// Gives n bytes or, after logging, an empty string, so callers must check the size before using
// the result.
std::string Crypto::RandomBytes(size_t n) {
    std::string out(n, '\0');
    if (n == 0) return out;
    if (n > static_cast<size_t>(INT_MAX) ||
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1) {
        Log::Error("Crypto: the random source failed");
        return {};
    }
    return out;
}

}  // namespace engine
