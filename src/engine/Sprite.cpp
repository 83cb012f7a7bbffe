/*
 * Finds a picture's size from its leading bytes, without decoding any pixels. FromBytes tries the
 * PNG reader first and the JPEG reader second, and builds a Sprite only if one of them yields a
 * size. Both readers check lengths before touching bytes, so truncated input gives no size.
 */
#include "engine/Sprite.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
namespace {

struct Size {
    int width;
    int height;
};

// Goes through unsigned char because plain char may be signed, and a byte of 0x80 or more would
// then spread its sign over the higher bits. The bytes 00 00 01 2C give 300.
uint32_t Be32(std::string_view b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

uint32_t Be16(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<unsigned char>(b[at + 1]);
}

std::optional<Size> PngSize(std::string_view b) {
    static constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
    // Signature, then the IHDR chunk: length, "IHDR", width, height.
    if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
    uint32_t w = Be32(b, 16), h = Be32(b, 20);
    if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) return std::nullopt;
    return Size{static_cast<int>(w), static_cast<int>(h)};
}

bool IsStartOfFrame(unsigned char marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments from just after the two opening bytes until a frame header turns up. At the
// top of each round i must stand on a 0xFF byte.
std::optional<Size> JpegSize(std::string_view b) {
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return std::nullopt;
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
        auto marker = static_cast<unsigned char>(b[i + 1]);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan before any frame
        uint32_t length = Be16(b, i + 2);
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // Length, precision, height, width.
            if (length < 7 || i + 9 > b.size()) return std::nullopt;
            uint32_t h = Be16(b, i + 5), w = Be16(b, i + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return Size{static_cast<int>(w), static_cast<int>(h)};
        }
        // The length counts its own two bytes but not the marker's two: a segment at 2 with length
        // 16 ends at 20.
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromBytes(std::string name, std::string bytes, std::string& error) {
    auto size = PngSize(bytes);
    if (!size) size = JpegSize(bytes);
    if (!size) {
        error = "not a PNG or JPEG image with a readable size";
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(name), size->width, size->height, std::move(bytes));
}

}  // namespace engine
