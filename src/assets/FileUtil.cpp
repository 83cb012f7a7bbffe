/*
 * Wraps the engine's file calls for the bundle code and adds the rules it relies on: text gets a
 * line end, ".meta" files are left out of listings, and a bundle file counts as present only if
 * its MD5 matches. The emptiness checks build on each other, from one folder's own files, to its
 * whole tree, to a folder that may be missing. No state is kept, so each answer reflects the disk
 * at the time of the call.
 */
#include "assets/FileUtil.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "assets/AssetUtils.h"
#include "assets/FilePathTools.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
std::string Join(const std::string& folder, const std::string& name) { return folder + "/" + name; }
}  // namespace

bool FileUtil::Rename(const std::string& oldPath, const std::string& newPath) {
    return engine::Files::Move(oldPath, newPath);
}

bool FileUtil::CreateFile(const std::string& folder, const std::string& fileName, const std::string& text) {
    // The line end is added even to empty text, so the file then holds just "\n".
    return engine::Files::WriteTextAtomic(Join(folder, fileName), text + "\n");
}

bool FileUtil::AppendText(const std::string& folder, const std::string& fileName, const std::string& text) {
    return engine::Files::AppendText(Join(folder, fileName), text + "\n");
}

std::vector<std::string> FileUtil::GetFiles(const std::string& folder) {
    std::vector<std::string> out;
    if (!engine::Files::DirectoryExists(folder)) return out;
    // Each sub-folder is walked to its full depth before this folder's own files are added, so
    // a/b/x comes before a/y.
    for (auto& dir : engine::Files::ListDirectories(folder)) {
        auto inner = GetFiles(dir);
        out.insert(out.end(), inner.begin(), inner.end());
    }
    for (auto& f : engine::Files::ListFiles(folder, false, engine::Files::Listing::Everything))
        if (engine::Files::Extension(f) != ".meta") out.push_back(f);
    return out;
}

void FileUtil::CreateDirectory(const std::string& filePath) {
    if (!filePath.empty()) engine::Files::CreateParentDirectory(filePath);
}

bool FileUtil::IsFileExistsInPersistetntDataPath(const std::string& path, const std::string& md5) {
    return IsFileExistsInFolder(Framework::Asset::FilePathTools::persistentDataPath_Platform(), path, md5);
}

bool FileUtil::IsFileExistsInFolder(const std::string& folder, const std::string& path, const std::string& md5) {
    auto full = engine::Files::ResolveInside(folder, path);
    if (!full) {
        engine::Log::Error("Bundle name refused (not a plain relative path): " + path);
        return false;
    }
    if (!engine::Files::FileExists(*full)) return false;
    // The hash is taken last, after the cheaper name and existence checks. A file that gives no
    // digest counts as not matching.
    auto digest = Framework::Asset::AssetUtils::BuildFileMd5(*full);
    return digest && Lower(*digest) == Lower(md5);
}

bool FileUtil::CopyFile(const std::string& from, const std::string& to) {
    // The target's parent folder is created first, so a copy into a new folder does not fail for
    // lack of it.
    CreateDirectory(to);
    return engine::Files::Copy(from, to);
}

bool FileUtil::HasNoFile(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Just the folder's direct entries are looked at. If the folder can't be opened, the error
    // code form gives an empty range and the result is true.
    for (auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::string name = entry.path().filename().string();
        if (name == ".DS_Store") continue;
        // A folder's own ".meta" file does not count: Shop.meta is skipped when a folder Shop lies
        // beside it. Shop.prefab.meta has the stem Shop.prefab, so without a folder of that name
        // it makes the result false.
        if (entry.path().extension() == ".meta" &&
            engine::Files::DirectoryExists(Join(folder, entry.path().stem().string())))
            continue;
        return false;
    }
    return true;
}

bool FileUtil::IsEmptyDirectory(const std::string& folder) {
    if (!HasNoFile(folder)) return false;
    for (auto& dir : engine::Files::ListDirectories(folder))
        if (!IsEmptyDirectory(dir)) return false;
    return true;
}

bool FileUtil::IsEmptyOrNotExit(const std::string& path) {
    return !engine::Files::DirectoryExists(path) || IsEmptyDirectory(path);
}

bool FileUtil::DeleteFile(const std::string& path) { return engine::Files::DeleteFile(path); }
