#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Asset.h"

namespace engine {

// A bundle file (format in docs/bundles.md) opened for reading. Opening reads the index only; each
// asset is read and parsed on its first load and kept while the bundle is open. Asset names are file
// names without extension, looked up in any case.
class Bundle final {
    struct Key {};

public:
    struct Entry {
        std::string name;
        AssetKind kind;
        uint32_t offset;
        uint32_t size;
    };

    // Null and an error line for a missing or corrupt file.
    static std::unique_ptr<Bundle> Open(const std::string& path);

    Bundle(Key, std::string path, std::string name, std::ifstream file, std::vector<Entry> entries);
    ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // The name the bundle was packed under ("ui/shop"); the file's name when it carries none.
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    // Asset names as packed, in index order.
    std::vector<std::string> Names() const;
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }
    std::optional<AssetKind> KindOf(const std::string& name) const;

    // Null when the name is absent or the asset can't be read (logged), or after Unload.
    std::shared_ptr<Asset> Load(const std::string& name);
    // Null also when the asset is of another kind.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        return std::dynamic_pointer_cast<T>(Load(name));
    }

    // Closes the file and forgets the loaded assets; whoever holds one keeps it.
    void Unload();
    bool IsLoaded() const { return loaded_; }

private:
    const Entry* Find(const std::string& name) const;

    std::string path_;
    std::string name_;
    // Read at offsets (pread), so processes forked from this one share it safely.
    int fd_ = -1;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;  // asset key to entry
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
    bool loaded_ = true;
};

}  // namespace engine
