/*
 * Opens a bundle by checking its header and index against the file's real size, then serves assets
 * from it on demand. Bundle::Open does the validation and hands the parsed entries to the
 * constructor, which builds the lookup by AssetKey that Find, KindOf and Load go through. Load
 * reads an entry's bytes through the descriptor, has MakeAsset parse them and caches the result
 * under the same key. After Unload, loads return null, while names and kinds can still be queried.
 */
#include "engine/Bundle.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "engine/AssetFile.h"
#include "engine/BundleFormat.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Reads little-endian fields from the index; any read past the end marks it truncated.
class Reader final {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return at_ == bytes_.size(); }

    // Builds the value from the low byte up: the bytes 02 01 read with width 2 give 0x0102, or
    // 258. A failed read returns 0, which can't be told from a stored 0 without asking Ok(). The
    // width may be at most 4, as the result has 32 bits.
    uint32_t U(size_t width) {
        if (!Take(width)) return 0;
        uint32_t v = 0;
        for (size_t i = 0; i < width; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes_[at_ - width + i])) << (8 * i);
        return v;
    }
    std::string Text() {
        size_t n = U(2);
        if (!Take(n)) return {};
        return std::string(bytes_.substr(at_ - n, n));
    }

private:
    // Compares n with the bytes that remain instead of adding it to at_, so a huge n can't wrap
    // round. Failure is sticky: from then on reads yield 0 or an empty string and at_ stays put.
    bool Take(size_t n) {
        if (!ok_ || bytes_.size() - at_ < n) return ok_ = false;
        at_ += n;
        return true;
    }

    std::string_view bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

std::string FileName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::unique_ptr<Bundle> Bundle::Open(const std::string& path) {
    namespace bf = bundleformat;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Bundle " + path + " can't be opened");
        return nullptr;
    }
    auto corrupt = [&](const std::string& why) -> std::unique_ptr<Bundle> {
        Log::Error("Bundle " + path + " is corrupt: " + why);
        return nullptr;
    };
    file.seekg(0, std::ios::end);
    const auto end = file.tellg();
    if (end < 0) return corrupt("its size can't be read");
    const uint64_t fileSize = static_cast<uint64_t>(end);
    file.seekg(0);

    std::string header(bf::kHeaderSize, '\0');
    if (fileSize < bf::kHeaderSize || !file.read(header.data(), static_cast<std::streamsize>(header.size())))
        return corrupt("shorter than its header");
    if (std::string_view(header).substr(0, 4) != bf::kMagic) return corrupt("not a bundle (bad magic)");
    Reader head(std::string_view(header).substr(4));
    const uint32_t version = head.U(4), indexSize = head.U(4), count = head.U(4);
    if (version != bf::kVersion) return corrupt("unsupported format version " + std::to_string(version));
    // The file is known to hold a whole header by now, so the subtraction can't wrap; the check
    // also keeps the allocation below within the file's size.
    if (indexSize > fileSize - bf::kHeaderSize) return corrupt("truncated index");

    std::string indexBytes(indexSize, '\0');
    if (!file.read(indexBytes.data(), static_cast<std::streamsize>(indexSize)))
        return corrupt("truncated index");
    Reader index(indexBytes);
    std::string name = index.Text();
    const uint64_t dataStart = bf::kHeaderSize + uint64_t{indexSize};
    std::vector<Entry> entries;
    // The count comes from the file, so the reservation is capped by what the index could hold: an
    // entry takes at least 12 bytes (2 for the name's length, 1 for a one-byte name, 1 for the
    // kind, 4 for the offset, 4 for the size).
    entries.reserve(std::min<uint32_t>(count, indexSize / 12));
    for (uint32_t i = 0; i < count && index.Ok(); ++i) {
        Entry e;
        e.name = index.Text();
        uint32_t kind = index.U(1);
        e.kind = static_cast<AssetKind>(kind);
        e.offset = index.U(4);
        e.size = index.U(4);
        if (!index.Ok()) break;
        if (e.name.empty()) return corrupt("an entry has no name");
        if (kind < 1 || kind > 4)
            return corrupt("entry " + e.name + " has the unknown kind " + std::to_string(kind));
        // The sum is made in 64 bits, so offset plus size can't wrap at 2^32. An empty entry may
        // sit exactly at the end of the file.
        if (e.offset < dataStart || uint64_t{e.offset} + e.size > fileSize)
            return corrupt("entry " + e.name + " lies outside the file");
        entries.push_back(std::move(e));
    }
    if (!index.Ok()) return corrupt("truncated index");
    if (!index.AtEnd()) return corrupt("the index is longer than its entries");
    if (name.empty()) name = FileName(path);
    return std::make_unique<Bundle>(Key{}, path, std::move(name), std::move(file), std::move(entries));
}

Bundle::Bundle(Key, std::string path, std::string name, std::ifstream file, std::vector<Entry> entries)
    : path_(std::move(path)), name_(std::move(name)), entries_(std::move(entries)) {
    file.close();
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) Log::Error("Bundle " + name_ + ": " + path_ + " can't be reopened");
    for (size_t i = 0; i < entries_.size(); ++i) {
        // emplace keeps the element already there, which is why the first of two equal keys wins;
        // the later entry still appears in Names().
        if (!index_.emplace(AssetKey(entries_[i].name), i).second)
            Log::Warning("Bundle " + name_ + " holds " + entries_[i].name + " twice; the first is used");
    }
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (auto& e : entries_) out.push_back(e.name);
    return out;
}

const Bundle::Entry* Bundle::Find(const std::string& name) const {
    auto it = index_.find(AssetKey(name));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::optional<AssetKind> Bundle::KindOf(const std::string& name) const {
    const Entry* e = Find(name);
    return e ? std::optional<AssetKind>(e->kind) : std::nullopt;
}

std::shared_ptr<Asset> Bundle::Load(const std::string& name) {
    if (!loaded_) {
        Log::Error("Bundle " + name_ + " is unloaded; can't load " + name);
        return nullptr;
    }
    const Entry* e = Find(name);
    if (!e) return nullptr;
    const std::string key = AssetKey(e->name);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;

    std::string bytes(e->size, '\0');
    size_t got = 0;
    // pread may return fewer bytes than asked, so it repeats until the buffer is full. End of file
    // or an error ends the loop early and the shortfall is reported below; an empty asset needs no
    // read at all.
    while (fd_ >= 0 && got < bytes.size()) {
        const ssize_t n = ::pread(fd_, bytes.data() + got, bytes.size() - got, static_cast<off_t>(e->offset + got));
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got != bytes.size()) {
        Log::Error("Bundle " + name_ + ": " + e->name + " can't be read from " + path_);
        return nullptr;
    }
    std::string error;
    auto asset = MakeAsset(e->kind, e->name, std::move(bytes), error);
    if (!asset) {
        Log::Error("Bundle " + name_ + ": " + e->name + " can't be loaded: " + error);
        return nullptr;
    }
    cache_.emplace(key, asset);
    return asset;
}

Bundle::~Bundle() {
    if (fd_ >= 0) ::close(fd_);
}

void Bundle::Unload() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    cache_.clear();
    loaded_ = false;
}

}  // namespace engine
