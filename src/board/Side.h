#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Vexmor::GameCore {

// The eight board directions, counter-clockwise from the right in 45-degree steps.
enum class Side : std::int32_t {
    Null = -1,
    Right = 0,
    TopRight = 1,
    Top = 2,
    TopLeft = 3,
    Left = 4,
    BottomLeft = 5,
    Bottom = 6,
    BottomRight = 7,
};

// The sides whose flag is set, in the order Top, TopRight, Right, BottomRight, Bottom, BottomLeft,
// Left, TopLeft (how line bombs and mixes list their rays).
inline std::vector<Side> SetSides(bool top, bool topRight, bool right, bool bottomRight, bool bottom,
                                  bool bottomLeft, bool left, bool topLeft) {
    std::vector<Side> sides;
    const std::pair<bool, Side> flags[] = {{top, Side::Top},       {topRight, Side::TopRight},
                                           {right, Side::Right},   {bottomRight, Side::BottomRight},
                                           {bottom, Side::Bottom}, {bottomLeft, Side::BottomLeft},
                                           {left, Side::Left},     {topLeft, Side::TopLeft}};
    for (const auto& [on, side] : flags)
        if (on) sides.push_back(side);
    return sides;
}

}  // namespace Vexmor::GameCore
