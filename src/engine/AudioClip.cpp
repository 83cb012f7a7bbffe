#include "engine/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

uint32_t Le32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}

// RIFF "WAVE" chunks: the "fmt " chunk gives the byte rate, the "data" chunk the sample bytes.
double WavLength(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return 0;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint64_t size = Le32(b, at + 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) byteRate = Le32(b, at + 8 + 8);
        if (id == "data") {
            if (byteRate == 0) return 0;
            // A truncated file counts the samples it holds.
            uint64_t held = std::min<uint64_t>(size, b.size() - (at + 8));
            return static_cast<double>(held) / byteRate;
        }
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    return 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string bytes)
    : Asset(std::move(name)), bytes_(std::move(bytes)), length_(WavLength(bytes_)) {}

}  // namespace engine
