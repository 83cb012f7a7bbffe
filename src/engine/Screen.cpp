#include "engine/Screen.h"

#include "engine/PerRun.h"

#ifdef CHIPFALL_HAVE_SDL
#include <SDL.h>
#endif

namespace engine {
namespace {

PerRun<bool> g_neverSleep;

bool& NeverSleepValue() {
    return g_neverSleep.Get([] { return false; });
}

void ApplyToWindow(bool on) {
#ifdef CHIPFALL_HAVE_SDL
    // Only a front end with a window starts the video subsystem; a headless run never touches it.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
#else
    (void)on;
#endif
}

}  // namespace

void Screen::SetNeverSleep(bool on) {
    NeverSleepValue() = on;
    ApplyToWindow(on);
}

bool Screen::NeverSleep() { return g_neverSleep.Has() && NeverSleepValue(); }

}  // namespace engine
