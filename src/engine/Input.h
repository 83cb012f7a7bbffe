#pragma once

#include "engine/Engine.h"

namespace engine {

class Input final {
public:
    // True during the frame after the back key was pressed.
    static bool BackKeyDown() { return Engine::Current().BackKeyDown(); }
    static void InjectBackKey() { Engine::Current().InjectBackKey(); }
};

}  // namespace engine
