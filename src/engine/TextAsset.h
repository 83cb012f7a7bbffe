#pragma once

#include <string>
#include <utility>

#include "engine/Asset.h"

namespace engine {

// A table, level file or any other text; bytes() is the file as stored.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

    AssetKind Kind() const override { return AssetKind::Text; }
    // The bytes without a leading UTF-8 byte-order mark.
    std::string text() const;
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace engine
