#pragma once

#include <cstdint>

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

}  // namespace Vexmor::GameCore
