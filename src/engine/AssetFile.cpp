/*
 * Turns content files into assets: the extension gives the kind, and the bytes go to the matching
 * asset class. LoadLooseAsset ties the steps together, from kind to cache lookup, read, MakeAsset
 * and cache store. Only templates are cached, in one process-wide map guarded by a mutex. An entry
 * is used while the file's stamp still matches, so an edited template is read again without any
 * call to forget it.
 */
#include "engine/AssetFile.h"

#include <sys/stat.h>

#include <ctime>

#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/AudioClip.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"

namespace engine {
namespace {

// Accepts both separators, so "ui/a\b.png" gives "b.png". The result is a view into path and must
// not outlive it.
std::string_view FileName(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Templates loaded from loose files, by path, while the file keeps its inode, size and change times:
// a new engine on the same content tree neither reads nor keys them again.
struct FileStamp {
    long long inode = 0, size = 0, modified = 0, changed = 0;  // times in nanoseconds
    bool operator==(const FileStamp&) const = default;
};

bool StampOf(const std::string& path, FileStamp& out) {
    struct stat st {};
    // Anything but a regular file gets no stamp and therefore no cache entry.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
    out.inode = static_cast<long long>(st.st_ino);
    out.size = static_cast<long long>(st.st_size);
    out.modified = ns(st.st_mtim);
    // The change time also moves when a tool sets the modification time back, so such an edit
    // still alters the stamp.
    out.changed = ns(st.st_ctim);
    return true;
}

// File times tick coarsely: a file changed within the last seconds may change again with the same
// stamp, so it is read each time until it has settled.
bool Settled(const FileStamp& stamp) {
    timespec now{};
    // Without a clock the file counts as unsettled, which costs another read but keeps no doubtful
    // entry.
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    constexpr long long kSettleNs = 2000000000LL;
    // A file modified 1.5 s ago is unsettled and one from 3 s ago is settled. A time in the future
    // gives a negative difference and stays unsettled.
    return nowNs - stamp.modified > kSettleNs;
}

// The mutex is held for lookups and inserts but not while a file is read and parsed. Two threads
// may therefore load the same template at once, and the later insert stays.
struct LoadedTemplates {
    std::mutex mutex;
    std::unordered_map<std::string, std::pair<FileStamp, std::shared_ptr<Asset>>> byPath;
};

LoadedTemplates& Loaded() {
    static LoadedTemplates loaded;
    return loaded;
}

// Bounds the map; on reaching it, the next insert first empties the whole map instead of choosing
// an entry to drop.
constexpr size_t kMaxLoadedTemplates = 1024;

}  // namespace

std::optional<AssetKind> AssetKindOfFile(std::string_view path) {
    std::string_view name = FileName(path);
    size_t dot = name.rfind('.');
    // A leading dot belongs to the name, so ".json" has no extension. With several dots the last
    // one counts: "a.tpl.json" is text.
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    std::string ext = AssetKey(name.substr(dot));
    if (ext == ".json" || ext == ".txt" || ext == ".xml" || ext == ".bytes") return AssetKind::Text;
    if (ext == ".png" || ext == ".jpg") return AssetKind::Sprite;
    if (ext == ".wav" || ext == ".ogg" || ext == ".mp3") return AssetKind::Audio;
    if (ext == ".tpl") return AssetKind::Template;
    return std::nullopt;
}

std::string AssetNameOfFile(std::string_view path) {
    std::string_view name = FileName(path);
    size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

std::string AssetKey(std::string_view name) {
    std::string out(name);
    // Works on ASCII letters alone and ignores the locale, so the bytes of other UTF-8 letters
    // pass through unchanged.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::shared_ptr<Asset> MakeAsset(AssetKind kind, const std::string& name, std::string bytes,
                                 std::string& error) {
    switch (kind) {
        case AssetKind::Text:
            return std::make_shared<TextAsset>(name, std::move(bytes));
        case AssetKind::Sprite:
            return Sprite::FromBytes(name, std::move(bytes), error);
        case AssetKind::Audio:
            return std::make_shared<AudioClip>(name, std::move(bytes));
        case AssetKind::Template:
            return Template::Parse(bytes, name, error);
    }
    // Reached when kind was cast from a number outside the enum.
    error = "unknown asset kind " + std::to_string(static_cast<int>(kind));
    return nullptr;
}

std::shared_ptr<Asset> LoadLooseAsset(const std::string& path) {
    auto kind = AssetKindOfFile(path);
    if (!kind) {
        Log::Error("Asset " + path + " has no known asset kind (extension)");
        return nullptr;
    }
    FileStamp stamp;
    // Taken before the read, so that a second stamp afterwards can reveal a change in between.
    // Other kinds skip the stat call because they are not cached.
    const bool stamped = *kind == AssetKind::Template && StampOf(path, stamp);
    if (stamped) {
        auto& loaded = Loaded();
        std::lock_guard lock(loaded.mutex);
        if (auto it = loaded.byPath.find(path); it != loaded.byPath.end() && it->second.first == stamp)
            return it->second.second;
    }
    // A missing file gives null without a log line, unlike the unknown kind above and broken
    // content below.
    if (!Files::FileExists(path)) return nullptr;
    auto bytes = Files::ReadBytes(path);
    if (!bytes) return nullptr;
    std::string error;
    auto asset = MakeAsset(*kind, AssetNameOfFile(path), std::move(*bytes), error);
    if (!asset) Log::Error("Asset " + path + " can't be loaded: " + error);
    // Kept only when the file did not change while it was read.
    FileStamp after;
    if (asset && stamped && StampOf(path, after) && after == stamp && Settled(stamp)) {
        auto& loaded = Loaded();
        std::lock_guard lock(loaded.mutex);
        // Callers that still hold a template keep it through their shared_ptr.
        if (loaded.byPath.size() >= kMaxLoadedTemplates) loaded.byPath.clear();
        loaded.byPath.insert_or_assign(path, std::make_pair(stamp, asset));
    }
    return asset;
}

void ForgetLooseTemplates() {
    auto& loaded = Loaded();
    std::lock_guard lock(loaded.mutex);
    loaded.byPath.clear();
}

}  // namespace engine
