#pragma once

#include <cstdint>

#include "board/int2.h"

namespace Vexmor::GameCore {

// A rectangle of cells: position is its lowest-left cell, size its width and height.
struct area {
    int2 position;
    int2 size;

    constexpr area() = default;
    constexpr area(const int2& position_, const int2& size_) : position(position_), size(size_) {}

    constexpr std::int32_t width() const { return size.x; }
    constexpr std::int32_t height() const { return size.y; }
    // Inclusive bounds.
    constexpr std::int32_t right() const { return position.x + size.x - 1; }
    constexpr std::int32_t up() const { return position.y + size.y - 1; }

    constexpr bool IsItInclude(const int2& point) const {
        return position.x <= point.x && point.x <= right() && position.y <= point.y && point.y <= up();
    }
};

}  // namespace Vexmor::GameCore
