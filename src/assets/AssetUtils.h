#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <memory>

namespace engine {
class Bundle;
}

namespace Framework::Asset {

// MD5 digests and small file operations shared by the asset and network code. nullopt stands for
// "no value" (a missing file, a failed read).
class AssetUtils final {
public:
    // MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
    static std::string EncryptWithMD5(std::string_view text);
    // MD5 of the file as lower-case hex; nullopt for a missing file, or with an error line when reading fails.
    static std::optional<std::string> BuildFileMd5(const std::string& filename);
    static std::string FormatMD5(std::string_view bytes);
    // The 16 raw bytes of the digest.
    static std::string CreateMD5(std::string_view bytes);
    // Whole KiB, rounded down; 0 for a missing file.
    static int64_t FileSize(const std::string& filename);
    // Deletes everything inside the folder; the folder stays.
    static void Empty(const std::string& directory);
    static std::optional<std::string> ReadTextFromLocal(const std::string& path);
    static std::optional<std::string> ReadTextFromPersistent(const std::string& path) { return ReadTextFromLocal(path); }
    static bool FileExistAtPersistent(const std::string& filePath);
    static bool SaveTextToPersistent(const std::string& filePath, std::string_view text);
    static bool SaveBytesToPersistent(const std::string& filePath, std::string_view bytes);
    static bool AppendTextToPersistent(const std::string& filePath, std::string_view text);
    // The bundle opened from the file; null and the error "AssetBundle __{0}__ is not exist" when it can't be.
    static std::unique_ptr<engine::Bundle> LoadLocalAssetBundle(const std::string& path);
    // Copies every file but ".lab" ones, sub-folders included, overwriting; false when this level failed.
    static bool CopyFiles(const std::string& sourcePath, const std::string& savePath);
};

}  // namespace Framework::Asset
