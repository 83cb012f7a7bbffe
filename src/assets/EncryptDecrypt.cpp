/*
 * Encrypts and decrypts text or raw bytes with one AES key read from a settings resource. Encrypt
 * runs the cipher and then Base64, and Decrypt undoes these in reverse order. Every path passes
 * through Init, so without a usable key the result is nullopt.
 */
#include "assets/EncryptDecrypt.h"

#include "engine/Crypto.h"
#include "engine/PerRun.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Framework::Asset {
namespace {
std::string ReadKey() {
    std::string key;
    if (auto doc = engine::Resources::LoadJson(EncryptDecrypt::SettingsPath); doc && doc->is_object()) {
        auto it = doc->find("Key");
        if (it != doc->end() && it->is_string()) key = it->get<std::string>();
    }
    // The length is counted in bytes, so a key with multi-byte UTF-8 characters reaches 16 sooner
    // than its character count suggests.
    if (key.size() != 16) {
        engine::Log::Error("EncryptDecrypt: the cipher key setting is missing or not 16 characters");
        key.clear();
    }
    return key;
}
}  // namespace

const std::string& EncryptDecrypt::Key() {
    static engine::PerRun<std::string> key;
    return key.Get(ReadKey);
}

bool EncryptDecrypt::Init() { return !Key().empty(); }

std::optional<std::string> EncryptDecrypt::EncryptBytes(const std::optional<std::string>& bytes) {
    if (!bytes || !Init()) return std::nullopt;
    return engine::Crypto::AesEcbEncrypt(Key(), *bytes);
}

std::optional<std::string> EncryptDecrypt::DecryptBytes(const std::optional<std::string>& bytes) {
    if (!bytes || !Init()) return std::nullopt;
    return engine::Crypto::AesEcbDecrypt(Key(), *bytes);
}

// Padding always adds at least one byte: 5 bytes become one 16-byte block and 24 Base64
// characters, while 16 bytes become 32 and then 44.
std::optional<std::string> EncryptDecrypt::Encrypt(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    auto sealed = EncryptBytes(text);
    if (!sealed) return std::nullopt;
    return engine::Crypto::Base64Encode(*sealed);
}

std::optional<std::string> EncryptDecrypt::Decrypt(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    auto raw = engine::Crypto::Base64Decode(*text);
    if (!raw) return std::nullopt;
    return DecryptBytes(raw);
}

}  // namespace Framework::Asset
