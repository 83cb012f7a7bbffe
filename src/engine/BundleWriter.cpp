/*
 * Collects assets in memory and lays them out as one file: header, index, then the data back to
 * back. Add checks names and the running total of data; Bytes checks nothing more and writes
 * lengths and offsets at fixed widths, low byte first, as Bundle reads them.
 */
#include "engine/BundleWriter.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/AssetFile.h"
#include "engine/BundleFormat.h"
#include "engine/Files.h"

namespace engine {
namespace {

void PutU(std::string& out, uint64_t v, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutText(std::string& out, const std::string& s) {
    PutU(out, s.size(), 2);
    out += s;
}

}  // namespace

bool BundleWriter::Add(std::string name, AssetKind kind, std::string bytes, std::string* error) {
    auto refuse = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (name.empty()) return refuse("an asset needs a name");
    if (name.size() > std::numeric_limits<uint16_t>::max())
        return refuse("the asset name " + name + " is too long");
    // Offsets are 32-bit; leave room for the index.
    if (total_ + bytes.size() > std::numeric_limits<uint32_t>::max() - (uint64_t{1} << 24))
        return refuse("the asset " + name + " makes the bundle too large");
    // Names are compared by AssetKey, the key Bundle looks them up by, so two names that would
    // collide there are refused here.
    const std::string key = AssetKey(name);
    for (auto& e : entries_)
        if (AssetKey(e.name) == key) return refuse("the asset name " + name + " is taken by " + e.name);
    total_ += bytes.size();
    entries_.push_back({std::move(name), kind, std::move(bytes)});
    return true;
}

std::string BundleWriter::Bytes() const {
    namespace bf = bundleformat;
    std::vector<const Entry*> sorted;
    for (auto& e : entries_) sorted.push_back(&e);
    // Add lets no two entries share a key, so there are no ties and the order of the Add calls
    // doesn't show in the output.
    std::sort(sorted.begin(), sorted.end(),
              [](const Entry* a, const Entry* b) { return AssetKey(a->name) < AssetKey(b->name); });

    std::string index;
    PutText(index, name_.substr(0, std::numeric_limits<uint16_t>::max()));
    size_t indexSize = index.size();
    // The index size must be known before the index is written, because the offsets stored in it
    // count from the start of the file. An entry named "ui" takes 2 + 2 + 1 + 4 + 4 = 13 bytes.
    for (auto* e : sorted) indexSize += 2 + e->name.size() + 1 + 4 + 4;
    uint64_t offset = bf::kHeaderSize + indexSize;
    for (auto* e : sorted) {
        PutText(index, e->name);
        PutU(index, static_cast<uint64_t>(e->kind), 1);
        PutU(index, offset, 4);
        PutU(index, e->bytes.size(), 4);
        offset += e->bytes.size();
    }

    std::string out(bf::kMagic);
    PutU(out, bf::kVersion, 4);
    PutU(out, index.size(), 4);
    PutU(out, sorted.size(), 4);
    out += index;
    for (auto* e : sorted) out += e->bytes;
    return out;
}

bool BundleWriter::Write(const std::string& path) const {
    return Files::WriteBytesAtomic(path, Bytes());
}

}  // namespace engine
