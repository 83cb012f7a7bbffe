#pragma once

#include "engine/Math.h"

namespace engine::ui {

// Where content sits inside a box; the values are stable for templates.
enum class Alignment {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

// 0 = left/bottom, 0.5 = middle, 1 = right/top.
constexpr Vec2 AlignmentFactors(Alignment a) {
    int i = static_cast<int>(a);
    if (i < 0 || i > 8) i = 4;
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine::ui
