/*
 * Stateless helpers turn bytes or files into MD5 digests and pass small file operations on to the
 * engine's file layer. Failures come back as nullopt, false, null or 0 rather than as exceptions
 * of their own. Copying is the one operation with a policy: it skips some files and walks
 * sub-folders recursively.
 */
#include "assets/AssetUtils.h"

#include <filesystem>

#include "core/DebugUtil.h"
#include "engine/Bundle.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Framework::Asset {

std::string AssetUtils::EncryptWithMD5(std::string_view text) { return engine::Crypto::Md5Hex(text); }

std::optional<std::string> AssetUtils::BuildFileMd5(const std::string& filename) {
    if (!engine::Files::FileExists(filename)) return std::nullopt;
    auto md5 = engine::Crypto::Md5HexOfFile(filename);
    if (!md5) engine::Log::Error("BuildFileMd5: cannot read " + filename);
    return md5;
}

// Writes two hex digits per byte, high half first: the byte 0x3f gives "3f". The bytes are read as
// unsigned, since a negative char would index outside the digit table.
std::string AssetUtils::FormatMD5(std::string_view bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out.push_back(hex[c >> 4]);
        out.push_back(hex[c & 15]);
    }
    return out;
}

// Rebuilds the raw digest from its hex form, one byte per pair of digits: "a7" becomes the byte
// 0xa7. FormatMD5 is the reverse step.
std::string AssetUtils::CreateMD5(std::string_view bytes) {
    std::string hex = engine::Crypto::Md5Hex(bytes);
    std::string raw;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) raw.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return raw;
}

// Integer division drops the remainder: 1536 bytes give 1, and a file of 1023 bytes gives 0 just
// as a missing one does.
int64_t AssetUtils::FileSize(const std::string& filename) {
    auto size = engine::Files::FileSize(filename);
    return size ? *size / 1024 : 0;
}

void AssetUtils::Empty(const std::string& directory) { engine::Files::EmptyDirectory(directory); }

std::optional<std::string> AssetUtils::ReadTextFromLocal(const std::string& path) {
    return engine::Files::ReadText(path);
}

bool AssetUtils::FileExistAtPersistent(const std::string& filePath) { return engine::Files::FileExists(filePath); }

bool AssetUtils::SaveTextToPersistent(const std::string& filePath, std::string_view text) {
    return engine::Files::WriteTextAtomic(filePath, text);
}

bool AssetUtils::SaveBytesToPersistent(const std::string& filePath, std::string_view bytes) {
    return engine::Files::WriteBytesAtomic(filePath, bytes);
}

bool AssetUtils::AppendTextToPersistent(const std::string& filePath, std::string_view text) {
    return engine::Files::AppendText(filePath, text);
}

std::unique_ptr<engine::Bundle> AssetUtils::LoadLocalAssetBundle(const std::string& path) {
    auto bundle = engine::Files::FileExists(path) ? engine::Bundle::Open(path) : nullptr;
    if (!bundle) DebugUtil::LogError("AssetBundle __{0}__ is not exist", path);
    return bundle;
}

// The target folder is made first, as the copies are written straight into it. The first file that
// fails ends this level before its sub-folders are visited, and files already copied stay in
// place.
bool AssetUtils::CopyFiles(const std::string& sourcePath, const std::string& savePath) {
    if (!engine::Files::CreateDirectory(savePath)) return false;
    namespace fs = std::filesystem;
    for (auto& file : engine::Files::ListFiles(sourcePath, false, engine::Files::Listing::Everything)) {
        if (engine::Files::Extension(file) == ".lab") continue;
        if (!engine::Files::Copy(file, savePath + "/" + fs::path(file).filename().string())) return false;
    }
    for (auto& dir : engine::Files::ListDirectories(sourcePath)) {
        // A failure inside a sub-folder ends only that sub-folder's copy.
        CopyFiles(dir, savePath + "/" + fs::path(dir).filename().string());
    }
    return true;
}

}  // namespace Framework::Asset
