#pragma once

#include <cstdint>
#include <string>

#include "board/int2.h"

// The tutorial system's entry points the level uses. No level ships a tutorial yet.
class GuideManager final {
public:
    // True while a shown guide reserves the cell.
    static bool isBeenOccupied(const Vexmor::GameCore::int2&) { return false; }
    static void StartLevelGuide(std::int32_t) {}
    // The running level tutorial's message; empty while none runs.
    static std::string GetTutorialMsg() { return {}; }
};
