#pragma once

#include <string>

#include "board/ItemColor.h"
#include "engine/Math.h"

namespace Vexmor::GameCore {

// The score popup at a board position; nothing is shown.
class ScoreEffect final {
public:
    static void ShowScore(engine::Vec3, int, ItemColor, float, const std::string& = {}) {}
};

}  // namespace Vexmor::GameCore
