/*
 * Reads, writes, lists, moves and deletes files and folders for the engine, reporting failures
 * through return values and a log line instead of exceptions from the file system calls.
 * Whole-file writes share one path: fill a temporary file beside the target, push it to disk, then
 * rename it over the target. Appends go straight to the target. Temporary names carry the process
 * id, which later lets a cleanup pass recognise leftovers of other processes. Process-wide state
 * is limited to the sync totals, the name counter and the free space override; the error redirect
 * is per thread.
 */
#include "engine/Files.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Held in a function-local static, so it is built on first use and does not depend on the
// initialisation order of other files.
std::optional<int64_t>& FreeSpaceOverride() {
    static std::optional<int64_t> value;
    return value;
}

// The result of fclose is dropped here, so the writers call fflush themselves first; otherwise a
// late write error would go unnoticed.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// When set, failures are written here instead of the log.
thread_local std::string* t_quietError = nullptr;

// Builds one message and sends it either to the string set for this thread or to the log, never
// both. A later failure overwrites an earlier one in that string.
void LogFailure(const std::string& what, const std::string& path, const std::string& why) {
    if (t_quietError) {
        *t_quietError = "cannot " + what + " " + path + ": " + why;
        return;
    }
    Log::Error("Files: cannot " + what + " " + path + ": " + why);
}

bool IsSkippedName(const std::string& name) {
    auto endsWith = [&](std::string_view suffix) {
        // The length test must come first: for a name shorter than the suffix the unsigned
        // subtraction would wrap around.
        return name.size() >= suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(".meta") || endsWith(".DS_Store");
}

bool WriteAll(std::FILE* f, std::string_view bytes) {
    // Empty input counts as success without calling fwrite, as an empty view may hold a null
    // pointer.
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

// Running totals over all threads, raised by SyncToDisk and read by DiskSyncStats. Relaxed order
// is enough because no other data is published through them.
std::atomic<int64_t> g_syncCount{0};
std::atomic<int64_t> g_syncNanoseconds{0};

bool SyncToDisk(std::FILE* f) {
    auto start = std::chrono::steady_clock::now();
    // fsync acts on what the kernel already has, so the caller must fflush the stream first.
    // Failed syncs are counted and timed too.
    bool ok = ::fsync(::fileno(f)) == 0;
    auto spent = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    g_syncCount.fetch_add(1, std::memory_order_relaxed);
    g_syncNanoseconds.fetch_add(spent.count(), std::memory_order_relaxed);
    return ok;
}

constexpr std::string_view kTempMark = ".tmp-";

// The process id separates processes and the atomic counter separates writes within one, so two
// threads writing the same target get different temporary files. The name stays in the target's
// folder, which keeps the final rename on one file system.
std::string TempNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The pid in a name made by TempNameFor, or nullopt for any other name.
std::optional<long> TempNamePid(const std::string& name) {
    // Searches from the right, so a target whose own name contains the mark still parses. For
    // "save.json.tmp-4242-7" the rest is "4242-7", the dash is at 4 and the result is 4242.
    auto mark = name.rfind(kTempMark);
    if (mark == std::string::npos) return std::nullopt;
    std::string_view rest(name);
    rest.remove_prefix(mark + kTempMark.size());
    auto dash = rest.find('-');
    // Both numbers must be present, and the first has at most ten digits, which keeps std::stol
    // within a 64-bit long.
    if (dash == std::string_view::npos || dash == 0 || dash > 10 || dash + 1 == rest.size()) return std::nullopt;
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return std::nullopt;
    return std::stol(std::string(rest.substr(0, dash)));
}

bool Append(const std::string& path, std::string_view bytes) {
    if (!Files::CreateParentDirectory(path)) return false;
    // Mode "ab" creates a missing file and puts every write at the end.
    FilePtr f(std::fopen(path.c_str(), "ab"));
    if (!f) {
        LogFailure("append to", path, std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(f.get(), bytes);
    // fflush stands on the left of && so that it runs even when the write has already failed.
    ok = std::fflush(f.get()) == 0 && ok;
    if (!ok) LogFailure("append to", path, std::strerror(errno));
    return ok;
}

bool WriteAtomic(const std::string& path, std::string_view bytes) {
    if (!Files::CreateParentDirectory(path)) return false;
    std::string temp = TempNameFor(path);
    {
        FilePtr f(std::fopen(temp.c_str(), "wb"));
        if (!f) {
            LogFailure("write", temp, std::strerror(errno));
            return false;
        }
        // The order matters: fwrite fills the stream's buffer, fflush hands it to the kernel,
        // fsync forces it to disk. Renaming before that could leave the target's name on
        // incomplete content after a power loss.
        bool ok = WriteAll(f.get(), bytes) && std::fflush(f.get()) == 0 && SyncToDisk(f.get());
        if (!ok) {
            // Reported before the file is closed and removed, since those calls may change errno.
            LogFailure("write", temp, std::strerror(errno));
            f.reset();
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The stream is closed by now. On POSIX the rename replaces an existing target in one step, so
    // a reader finds either the old content or the new, and a failure up to here leaves the old
    // file as it was.
    fs::rename(temp, path, ec);
    if (ec) {
        LogFailure("replace", path, ec.message());
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        // A missing file is an ordinary answer and gives nullopt silently; only something else
        // under that name, such as a folder, is logged.
        if (fs::exists(path, ec)) LogFailure("read", path, "not a file");
        return std::nullopt;
    }
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        LogFailure("read", path, std::strerror(errno));
        return std::nullopt;
    }
    std::string out;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) out.append(buffer, n);
    // fread returns 0 both at the end and on an error; ferror tells them apart, so a partly read
    // file is not returned as if complete.
    if (std::ferror(f.get())) {
        LogFailure("read", path, std::strerror(errno));
        return std::nullopt;
    }
    return out;
}

}  // namespace

bool Files::CreateDirectory(const std::string& path) {
    if (path.empty()) return true;
    std::error_code ec;
    fs::create_directories(path, ec);
    // Success is judged by whether the folder exists afterwards, so one that was already there, or
    // that another process made meanwhile, counts as created.
    if (fs::is_directory(path, ec)) return true;
    LogFailure("create folder", path, ec ? ec.message() : "a file is in the way");
    return false;
}

bool Files::CreateParentDirectory(const std::string& filePath) {
    auto parent = fs::path(filePath).parent_path();
    // A bare file name has no parent part and needs no folder.
    return parent.empty() || CreateDirectory(parent.string());
}

bool Files::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Returns paths that start with dir, sorted by their bytes because directory iteration has no
// defined order. A missing folder gives an empty list without a log line; an error midway is
// logged and the entries found so far are still returned.
std::vector<std::string> Files::ListFiles(const std::string& dir, bool recursive, Listing listing) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    auto add = [&](const fs::directory_entry& entry) {
        // A separate error code per entry: one unreadable entry is left out without ending the
        // loops below, which stop on ec.
        std::error_code e;
        if (!entry.is_regular_file(e)) return;
        if (listing == Listing::SkipEditorFiles && IsSkippedName(entry.path().filename().string())) return;
        out.push_back(entry.path().string());
    };
    if (recursive) {
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) add(*it);
    } else {
        fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec)) add(*it);
    }
    if (ec) LogFailure("list", dir, ec.message());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Files::Extension(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    const auto dot = name.rfind('.');
    // Keeps the dot and takes only the last part: "a.tar.gz" gives ".gz". A name such as ".meta"
    // gives ".meta", where std::filesystem's own extension() would give an empty one.
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::vector<std::string> Files::ListDirectories(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code e;
        if (it->is_directory(e)) out.push_back(it->path().string());
    }
    if (ec) LogFailure("list", dir, ec.message());
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    auto text = Read(path);
    // Drops a leading UTF-8 byte order mark so parsers do not meet it as text. Shorter or empty
    // text simply compares unequal. ReadBytes keeps the mark.
    if (text && text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    return text;
}

std::optional<std::string> Files::ReadBytes(const std::string& path) {
    return Read(path);
}

bool Files::WriteTextAtomic(const std::string& path, std::string_view text) {
    return WriteAtomic(path, text);
}

bool Files::WriteBytesAtomic(const std::string& path, std::string_view bytes) {
    return WriteAtomic(path, bytes);
}

bool Files::WriteTextAtomic(const std::string& path, std::string_view text, std::string* error) {
    // Redirects this thread's failures, including those from creating the parent folder, into
    // error for the length of the call. The former target is put back afterwards, so calls may
    // nest. With a null error the failure goes to the log, and on success the string is left
    // untouched.
    std::string* previous = t_quietError;
    t_quietError = error;
    bool ok = WriteAtomic(path, text);
    t_quietError = previous;
    return ok;
}

int Files::RemoveStaleTempFiles(const std::string& dir) {
    const long self = static_cast<long>(::getpid());
    int removed = 0;
    for (auto& file : ListFiles(dir, true)) {
        auto pid = TempNamePid(fs::path(file).filename().string());
        // Files of this process are kept, since another thread may be between writing one and
        // renaming it.
        if (!pid || *pid == self) continue;
        std::error_code ec;
        // remove returns false without an error when the file has already gone; that is neither
        // counted nor logged.
        if (fs::remove(file, ec))
            ++removed;
        else if (ec)
            LogFailure("delete", file, ec.message());
    }
    if (removed > 0)
        Log::Info("Files: removed " + std::to_string(removed) + " temporary file(s) left by an interrupted write in " +
                  dir);
    return removed;
}

bool Files::AppendText(const std::string& path, std::string_view text) {
    return Append(path, text);
}

bool Files::AppendBytes(const std::string& path, std::string_view bytes) {
    return Append(path, bytes);
}

bool Files::Copy(const std::string& from, const std::string& to) {
    if (!CreateParentDirectory(to)) return false;
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) LogFailure("copy", from + " to " + to, ec.message());
    return !ec;
}

bool Files::Move(const std::string& from, const std::string& to) {
    if (!CreateParentDirectory(to)) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    // rename cannot cross file systems, so that one error switches to a copy; others fall through
    // to the log.
    if (ec == std::errc::cross_device_link) {
        // Another volume: copy, then drop the source.
        ec.clear();
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        // The source is removed only after a complete copy. If the removal fails, the move reports
        // failure although the target exists.
        if (!ec) fs::remove(from, ec);
    }
    if (ec) LogFailure("move", from + " to " + to, ec.message());
    return !ec;
}

bool Files::DeleteFile(const std::string& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder, or one whose target is gone, is
    // itself deleted. An absent path counts as deleted.
    auto status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) {
        LogFailure("delete", path, "it is a folder");
        return false;
    }
    fs::remove(path, ec);
    if (ec) LogFailure("delete", path, ec.message());
    return !ec;
}

bool Files::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    // A missing folder is no error for remove_all, so the call succeeds when there is nothing to
    // delete.
    fs::remove_all(path, ec);
    if (ec) LogFailure("delete folder", path, ec.message());
    return !ec;
}

bool Files::EmptyDirectory(const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(path, ec)) return true;
    bool ok = true;
    fs::directory_iterator it(path, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Each entry has its own error code, so one that cannot be deleted is logged and makes the
        // result false while the rest are still removed. The folder itself stays.
        std::error_code e;
        fs::remove_all(it->path(), e);
        if (e) {
            LogFailure("delete", it->path().string(), e.message());
            ok = false;
        }
    }
    if (ec) {
        LogFailure("empty folder", path, ec.message());
        ok = false;
    }
    return ok;
}

std::optional<int64_t> Files::FileSize(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto size = fs::file_size(path, ec);
    if (ec) {
        LogFailure("measure", path, ec.message());
        return std::nullopt;
    }
    return static_cast<int64_t>(size);
}

Files::SyncStats Files::DiskSyncStats() {
    return {g_syncCount.load(std::memory_order_relaxed),
            static_cast<double>(g_syncNanoseconds.load(std::memory_order_relaxed)) * 1e-9};
}

int64_t Files::FreeSpaceKiB(const std::string& folder) {
    // An override replaces the measurement for every folder; setting nullopt brings the real query
    // back.
    if (FreeSpaceOverride()) return *FreeSpaceOverride();
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) {
        LogFailure("query free space of", folder, std::strerror(errno));
        return -1;
    }
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize: 1000 blocks of
    // 4096 bytes give 4000 KiB. Widening first keeps the product from overflowing a 32-bit type.
    return static_cast<int64_t>(static_cast<unsigned long long>(info.f_bavail) * info.f_frsize / 1024);
}

void Files::SetFreeSpaceOverride(std::optional<int64_t> kib) {
    FreeSpaceOverride() = kib;
}

// Checks each part between slashes. "a/../b" fails at its second part; "/a", "a//b" and "a/" fail
// because they contain an empty part, which also rules out absolute paths.
bool Files::IsSafeRelativePath(const std::string& relative) {
    if (relative.empty()) return false;
    size_t start = 0;
    while (true) {
        size_t end = relative.find('/', start);
        std::string_view segment(relative.data() + start,
                                 (end == std::string::npos ? relative.size() : end) - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment)
            if (c == '\\' || c == ':' || c == '\0') return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::optional<std::string> Files::ResolveInside(const std::string& root, const std::string& relative) {
    if (root.empty() || !IsSafeRelativePath(relative)) {
        Log::Error("Files: refused path " + relative + " under " + root);
        return std::nullopt;
    }
    std::string joined = root.back() == '/' ? root + relative : root + "/" + relative;
    // A second check on the joined result, done on the text alone, so the path need not exist.
    // Root "/data" with "sub/x.json" gives the relative form "sub/x.json" and passes; an empty
    // form or one starting with ".." is refused. The caller receives the joined path, not the
    // normalised one.
    auto base = fs::path(root).lexically_normal();
    auto full = fs::path(joined).lexically_normal();
    auto rel = full.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") {
        Log::Error("Files: refused path " + relative + " under " + root);
        return std::nullopt;
    }
    return joined;
}

}  // namespace engine
