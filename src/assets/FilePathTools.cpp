/*
 * Builds the folder paths and URLs from which bundles are loaded and into which they are built,
 * and converts between full, project-relative and export-relative paths. MakePaths derives the
 * platform folders together, and the accessors return references into that stored set. The
 * conversion helpers work on text alone, while the folder helpers touch the disk.
 */
#include "assets/FilePathTools.h"

#include <algorithm>
#include <filesystem>

#include "assets/FileUtil.h"
#include "engine/App.h"
#include "engine/PerRun.h"
#include "engine/Files.h"
#include "core/GameConfig.h"

namespace Framework::Asset {
namespace {

struct Paths {
    std::string persistent, persistentUrl, streaming, streamingUrl, out, outRelease, outUrl;
};

// With a platform name of "X", persistent ends in "/DownLoad/X" and streaming in "/X".
// streamingUrl is the bare path without a scheme, unlike persistentUrl and outUrl.
Paths MakePaths() {
        const std::string& platform = GameConfig::TargetPlatformName;
        Paths p;
        p.persistent = engine::App::PersistentDataPath() + "/DownLoad/" + platform;
        p.persistentUrl = "file://" + p.persistent;
        p.streaming = engine::App::StreamingAssetsPath() + "/" + platform;
        p.streamingUrl = p.streaming;
        const std::string& project = engine::App::ProjectDataPath();
        p.out = project + "/AssetBundleOut/" + platform;
        p.outRelease = project + "/AssetBundleOutRelease/" + platform;
        p.outUrl = "file:///" + project + "/AssetBundleOut/" + platform;
        return p;
}

const Paths& Get() {
    static engine::PerRun<Paths> paths;
    return paths.Get(MakePaths);
}

}  // namespace

const std::string& FilePathTools::persistentDataPath_Platform() { return Get().persistent; }
const std::string& FilePathTools::persistentDataPath_Platform_ForWWWLoad() { return Get().persistentUrl; }
const std::string& FilePathTools::streamingAssetsPath_Platform() { return Get().streaming; }
const std::string& FilePathTools::streamingAssetsPath_Platform_ForWWWLoad() { return Get().streamingUrl; }
const std::string& FilePathTools::assetBundleOutPath() { return Get().out; }
const std::string& FilePathTools::assetBundleOutReleasePath() { return Get().outRelease; }
const std::string& FilePathTools::assetBundleOutPath_ForWWWLoad() { return Get().outUrl; }

// The other helpers search for forward slashes, so a path such as "ui\a.png" has to become
// "ui/a.png" first.
std::string FilePathTools::NormalizePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string FilePathTools::GetBundleLoadPath(const std::string& relativePath) {
    return persistentDataPath_Platform() + "/" + relativePath;
}

// The last part of the path is taken as a file name, so only the folders above it are created.
void FilePathTools::CreateFolderByFilePath(const std::string& path) { engine::Files::CreateParentDirectory(path); }

void FilePathTools::CreateFolder(const std::string& path) {
    if (!engine::Files::DirectoryExists(path)) engine::Files::CreateDirectory(path);
}

std::string FilePathTools::GetAssetEditorPath(const std::string& path) { return "Assets/Export/" + path; }

std::string FilePathTools::ReplaceFirst(const std::string& text, const std::string& oldText,
                                        const std::string& newText) {
    auto at = text.find(oldText);
    // An empty search text is found at position 0, so without this test newText would be put in
    // front of the text.
    if (at == std::string::npos || oldText.empty()) return text;
    return text.substr(0, at) + newText + text.substr(at + oldText.size());
}

// With the project data path "D:/Game/Assets", "D:\Game\Assets\Export\a.png" becomes
// "Assets/Export/a.png". A path that does not contain the project path is only normalised.
std::string FilePathTools::GetRelativePath(const std::string& fullPath) {
    return ReplaceFirst(NormalizePath(fullPath), engine::App::ProjectDataPath(), "Assets");
}

// Folders for which GetFiles finds nothing are left out, and a missing path gives an empty list
// instead of an error.
std::vector<std::string> FilePathTools::GetSubFoldPaths(const std::string& path) {
    std::vector<std::string> out;
    if (!engine::Files::DirectoryExists(path)) return out;
    for (auto& dir : engine::Files::ListDirectories(path))
        if (!FileUtil::GetFiles(dir).empty()) out.push_back(dir);
    return out;
}

std::vector<std::string> FilePathTools::GetFilePaths(const std::string& path) {
    if (!engine::Files::DirectoryExists(path)) return {};
    return engine::Files::ListFiles(path, false);
}

std::string FilePathTools::GetFullpathRelativeExport(const std::string& relativePath) {
    return engine::App::ProjectDataPath() + "/Export/" + relativePath;
}

// The first "Export/" counts, and 7 is its length: "Assets/Export/ui/a.png" becomes "ui/a.png".
// This reverses GetFullpathRelativeExport as long as the project path does not contain the marker
// itself.
std::string FilePathTools::GetShortPathRelativeExport(const std::string& fullpath) {
    std::string p = NormalizePath(fullpath);
    auto at = p.find("Export/");
    // A path without the marker comes back normalised as it is.
    return at == std::string::npos ? p : p.substr(at + 7);
}

}  // namespace Framework::Asset
