#pragma once

#include "engine/Engine.h"

namespace engine {

class Screen final {
public:
    static int Width() { return Engine::Current().ScreenWidth(); }
    static int Height() { return Engine::Current().ScreenHeight(); }
    static void SetSize(int w, int h) { Engine::Current().SetScreenSize(w, h); }
    // Keeps the display awake (no screen saver, no dimming) while on; kept for the run of the engine
    // and passed to the window when one is open. Off at the start of each run.
    static void SetNeverSleep(bool on);
    static bool NeverSleep();
};

}  // namespace engine
