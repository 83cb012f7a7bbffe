#pragma once

#include "engine/Engine.h"

namespace engine {

class Screen final {
public:
    static int Width() { return Engine::Current().ScreenWidth(); }
    static int Height() { return Engine::Current().ScreenHeight(); }
    static void SetSize(int w, int h) { Engine::Current().SetScreenSize(w, h); }
    // Kept for the game's settings; the desktop and headless front ends have no sleep timer.
    static void SetNeverSleep(bool) {}
};

}  // namespace engine
