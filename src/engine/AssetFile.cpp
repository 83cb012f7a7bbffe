#include "engine/AssetFile.h"

#include <sys/stat.h>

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

std::string_view FileName(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Templates loaded from loose files, by path, while the file keeps its size and change time: a new
// engine on the same content tree neither reads nor keys them again.
struct FileStamp {
    long long size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
};

bool StampOf(const std::string& path, FileStamp& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out.size = static_cast<long long>(st.st_size);
    out.seconds = static_cast<long long>(st.st_mtim.tv_sec);
    out.nanoseconds = static_cast<long long>(st.st_mtim.tv_nsec);
    return true;
}

struct LoadedTemplates {
    std::mutex mutex;
    std::unordered_map<std::string, std::pair<FileStamp, std::shared_ptr<Asset>>> byPath;
};

LoadedTemplates& Loaded() {
    static LoadedTemplates loaded;
    return loaded;
}

constexpr size_t kMaxLoadedTemplates = 1024;

}  // namespace

std::optional<AssetKind> AssetKindOfFile(std::string_view path) {
    std::string_view name = FileName(path);
    size_t dot = name.rfind('.');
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
    const bool stamped = *kind == AssetKind::Template && StampOf(path, stamp);
    if (stamped) {
        auto& loaded = Loaded();
        std::lock_guard lock(loaded.mutex);
        if (auto it = loaded.byPath.find(path); it != loaded.byPath.end() && it->second.first == stamp)
            return it->second.second;
    }
    if (!Files::FileExists(path)) return nullptr;
    auto bytes = Files::ReadBytes(path);
    if (!bytes) return nullptr;
    std::string error;
    auto asset = MakeAsset(*kind, AssetNameOfFile(path), std::move(*bytes), error);
    if (!asset) Log::Error("Asset " + path + " can't be loaded: " + error);
    // Kept only when the file did not change while it was read.
    FileStamp after;
    if (asset && stamped && StampOf(path, after) && after == stamp) {
        auto& loaded = Loaded();
        std::lock_guard lock(loaded.mutex);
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
