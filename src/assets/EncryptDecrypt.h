#pragma once

#include <optional>
#include <string>

namespace Framework::Asset {

// AES-128 text cipher (ECB, PKCS7, Base64 text). Its key is the setting "Key" of the built-in
// resource "Settings/EncryptDecrypt"; nothing in the game calls the cipher.
class EncryptDecrypt final {
public:
    static inline const std::string SettingsPath = "Settings/EncryptDecrypt";

    // The 16-character key; empty (and an error line) when the setting is missing or has the wrong length.
    static const std::string& Key();
    static bool Init();
    static std::optional<std::string> Encrypt(const std::optional<std::string>& text);
    static std::optional<std::string> Decrypt(const std::optional<std::string>& text);
    static std::optional<std::string> EncryptBytes(const std::optional<std::string>& bytes);
    static std::optional<std::string> DecryptBytes(const std::optional<std::string>& bytes);
};

}  // namespace Framework::Asset
