#pragma once

#include <string>
#include <utility>

#include "engine/Asset.h"

namespace engine {

// A sound. The file bytes are kept for a front end; the length is known for WAV files only.
class AudioClip final : public Asset {
public:
    // Reads the length from a WAV header; any other format (or a header it can't read) gives 0.
    AudioClip(std::string name, std::string bytes);

    AssetKind Kind() const override { return AssetKind::Audio; }
    const std::string& Bytes() const { return bytes_; }
    // Seconds; 0 when unknown.
    double Length() const { return length_; }

private:
    std::string bytes_;
    double length_ = 0;
};

}  // namespace engine
