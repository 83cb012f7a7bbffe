#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File-system helpers. None of them throws: a failure gives false, nullopt or an empty list and an
// error line in the log naming the path. A missing file or folder is an answer, not a failure, and is
// not logged.
class Files final {
public:
    // Creates the folder and its missing parents; true when the folder exists afterwards.
    static bool CreateDirectory(const std::string& path);
    // Creates the folder that holds filePath (nothing to do for a bare file name).
    static bool CreateParentDirectory(const std::string& filePath);

    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);

    enum class Listing { SkipEditorFiles, Everything };
    // Paths of the regular files in dir (dir + "/" + name), sorted; with recursive, also those of every
    // folder below. Names ending in ".meta" or ".DS_Store" are left out unless Everything is asked for.
    // Empty for a missing folder.
    static std::vector<std::string> ListFiles(const std::string& dir, bool recursive = false,
                                              Listing listing = Listing::SkipEditorFiles);
    // The file name's text from its last "." on (".lab" for "a.lab" and for ".lab"); "" without one.
    static std::string Extension(const std::string& path);
    // Paths of the folders directly in dir, sorted.
    static std::vector<std::string> ListDirectories(const std::string& dir);

    // The file's text with a leading UTF-8 byte-order mark removed.
    static std::optional<std::string> ReadText(const std::string& path);
    static std::optional<std::string> ReadBytes(const std::string& path);

    // Writes a temporary file beside the target and renames it over the target, so readers see the old
    // or the new content, never a part. Creates the target's folder when missing.
    static bool WriteTextAtomic(const std::string& path, std::string_view text);
    static bool WriteBytesAtomic(const std::string& path, std::string_view bytes);
    // As above, but a failure's reason goes to *error instead of the log.
    static bool WriteTextAtomic(const std::string& path, std::string_view text, std::string* error);
    // Deletes the temporary files an interrupted atomic write left anywhere under dir: names ending in
    // ".tmp-<pid>-<n>" whose pid is not this process. Returns how many were deleted.
    static int RemoveStaleTempFiles(const std::string& dir);
    // Appends at the end of the file, creating it (and its folder) when missing.
    static bool AppendText(const std::string& path, std::string_view text);
    static bool AppendBytes(const std::string& path, std::string_view bytes);

    // Copies a file, replacing an existing target; creates the target's folder.
    static bool Copy(const std::string& from, const std::string& to);
    // Moves or renames a file, replacing an existing target; creates the target's folder.
    static bool Move(const std::string& from, const std::string& to);
    // True when no file is left at the path (a missing file counts as deleted).
    static bool DeleteFile(const std::string& path);
    // Deletes the folder with everything in it; true when nothing is left at the path.
    static bool DeleteDirectory(const std::string& path);
    // Deletes everything inside the folder and keeps the folder; true for a missing folder too.
    static bool EmptyDirectory(const std::string& path);

    static std::optional<int64_t> FileSize(const std::string& path);

    // The atomic writes flush each file to the storage device before the rename: how many flushes were
    // made in this process and the wall seconds they took (the device's time, not CPU time).
    struct SyncStats {
        int64_t count = 0;
        double seconds = 0;
    };
    static SyncStats DiskSyncStats();

    // Free space in KiB available to the game on the volume that holds folder; -1 when unknown.
    static int64_t FreeSpaceKiB(const std::string& folder);
    // Makes FreeSpaceKiB answer a fixed value (tests); nullopt goes back to asking the system.
    static void SetFreeSpaceOverride(std::optional<int64_t> kib);

    // True for a relative path of non-empty plain segments joined by "/": no "." or ".." segment, no
    // leading "/", no "\\", ":" or NUL.
    static bool IsSafeRelativePath(const std::string& relative);
    // root + "/" + relative, only when relative is safe and the result stays under root.
    static std::optional<std::string> ResolveInside(const std::string& root, const std::string& relative);
};

}  // namespace engine
