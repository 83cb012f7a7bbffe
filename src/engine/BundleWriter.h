#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Asset.h"

namespace engine {

// Builds a bundle file. The output depends on the added assets only: entries are sorted by name.
class BundleWriter final {
public:
    explicit BundleWriter(std::string bundleName = {}) : name_(std::move(bundleName)) {}

    // False, with the reason in error, for an empty or over-long name, a name already added (case
    // ignored) or data too large for the format.
    bool Add(std::string name, AssetKind kind, std::string bytes, std::string* error = nullptr);
    size_t Count() const { return entries_.size(); }

    std::string Bytes() const;
    // Written through a temporary file; false (logged) when the file can't be written.
    bool Write(const std::string& path) const;

private:
    struct Entry {
        std::string name;
        AssetKind kind;
        std::string bytes;
    };

    std::string name_;
    std::vector<Entry> entries_;
    uint64_t total_ = 0;
};

}  // namespace engine
