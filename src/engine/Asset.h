#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Object.h"

namespace engine {

// What an asset is; the number is the kind byte of a bundle's index.
enum class AssetKind : uint8_t {
    Text = 1,
    Sprite = 2,
    Audio = 3,
    Template = 4,
};

const char* AssetKindName(AssetKind kind);

// Something loaded from content: shared by every holder through std::shared_ptr, so it outlives the
// bundle it came from while anyone keeps it.
class Asset : public Object {
public:
    const std::string& Name() const { return name_; }
    virtual AssetKind Kind() const = 0;
    // Templates are instantiated per use; every other kind is one object shared by all callers.
    bool IsTemplate() const { return Kind() == AssetKind::Template; }

protected:
    explicit Asset(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace engine
