/*
 * Declares static helpers for folder locations and path strings, with no object state to set up.
 * The folder accessors return references, while the path helpers return their results by value.
 * FileUtil passes persistentDataPath_Platform as the folder for its MD5 check, and Res runs
 * NormalizePath on an asset path before comparing it with a bundle name. Because the folders are
 * computed again for each new engine, a copy kept across engines can be out of date.
 */
#pragma once

#include <string>
#include <vector>

namespace Framework::Asset {

// The folders where bundles live, and path helpers.
class FilePathTools final {
public:
    // Computed from the engine's folders on first use (and again for each new engine).
    static const std::string& persistentDataPath_Platform();
    static const std::string& persistentDataPath_Platform_ForWWWLoad();
    static const std::string& streamingAssetsPath_Platform();
    static const std::string& streamingAssetsPath_Platform_ForWWWLoad();
    static const std::string& assetBundleOutPath();
    static const std::string& assetBundleOutReleasePath();
    static const std::string& assetBundleOutPath_ForWWWLoad();

    static std::string NormalizePath(std::string path);
    static std::string GetBundleLoadPath(const std::string& relativePath);
    static void CreateFolderByFilePath(const std::string& path);
    static void CreateFolder(const std::string& path);
    static std::string GetAssetEditorPath(const std::string& path);
    static std::string GetRelativePath(const std::string& fullPath);
    static std::vector<std::string> GetSubFoldPaths(const std::string& path);
    static std::vector<std::string> GetFilePaths(const std::string& path);
    static std::string GetFullpathRelativeExport(const std::string& relativePath);
    static std::string GetShortPathRelativeExport(const std::string& fullpath);
    static std::string ReplaceFirst(const std::string& text, const std::string& oldText, const std::string& newText);
};

}  // namespace Framework::Asset
