#pragma once

#include <string>
#include <vector>

// File helpers of the bundle manager.
class FileUtil final {
public:
    // Replaces newPath with oldPath.
    static bool Rename(const std::string& oldPath, const std::string& newPath);
    // Writes folder/fileName anew with the text and a line end.
    static bool CreateFile(const std::string& folder, const std::string& fileName, const std::string& text);
    static bool AppendText(const std::string& folder, const std::string& fileName, const std::string& text);
    // Every file below the folder but ".meta" ones: sub-folders' files first, then the folder's own.
    static std::vector<std::string> GetFiles(const std::string& folder);
    static void CreateDirectory(const std::string& filePath);
    // The bundle file exists in the persistent bundle folder and its MD5 matches (case ignored).
    // A name that is not a plain relative path never matches.
    static bool IsFileExistsInPersistetntDataPath(const std::string& path, const std::string& md5);
    // The same check for the file path inside folder.
    static bool IsFileExistsInFolder(const std::string& folder, const std::string& path, const std::string& md5);
    static bool CopyFile(const std::string& from, const std::string& to);
    static bool HasNoFile(const std::string& folder);
    static bool IsEmptyDirectory(const std::string& folder);
    static bool IsEmptyOrNotExit(const std::string& path);
    static bool DeleteFile(const std::string& path);
};
