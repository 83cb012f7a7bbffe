#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Asset.h"

namespace engine {

// A picture. Only its header is read (size); the file bytes are kept for a front end to decode.
class Sprite final : public Asset {
public:
    // Null, with the reason in error, when the bytes are neither a PNG nor a JPEG with a readable size.
    static std::shared_ptr<Sprite> FromBytes(std::string name, std::string bytes, std::string& error);

    Sprite(std::string name, int width, int height, std::string bytes)
        : Asset(std::move(name)), width_(width), height_(height), bytes_(std::move(bytes)) {}

    AssetKind Kind() const override { return AssetKind::Sprite; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Bytes() const { return bytes_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : pixelsPerUnit_; }

private:
    int width_;
    int height_;
    std::string bytes_;
    float pixelsPerUnit_ = 100;
};

}  // namespace engine
