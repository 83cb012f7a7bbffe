/*
 * Checks that a request to keep the screen awake is remembered during a run and forgotten by a new
 * engine start, and, when SDL is built in, that it switches SDL's screen saver once video runs.
 */
#include "engine/Screen.h"

#include <gtest/gtest.h>

#ifdef CHIPFALL_HAVE_SDL
#include <SDL.h>
#endif

#include "support/EngineFixture.h"

namespace {

class ScreenTest : public testsupport::EngineTest {};

TEST_F(ScreenTest, NeverSleepKeepsTheLastRequestForTheRunOnly) {
    EXPECT_FALSE(engine::Screen::NeverSleep());
    engine::Screen::SetNeverSleep(true);
    EXPECT_TRUE(engine::Screen::NeverSleep());
    engine::Screen::SetNeverSleep(false);
    EXPECT_FALSE(engine::Screen::NeverSleep());
    engine::Screen::SetNeverSleep(true);

    // The request is true at this point, so the false below comes from the restart.
    StartEngine(Options());
    EXPECT_FALSE(engine::Screen::NeverSleep());
}

#ifdef CHIPFALL_HAVE_SDL
// The dummy video driver stands in for a window front end: no display is needed.
TEST_F(ScreenTest, NeverSleepTurnsTheScreenSaverOffAndOnWhenVideoRuns) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    engine::Screen::SetNeverSleep(false);  // no video yet: only kept

    // SDL reads this hint while starting video, so it must be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    for (bool on : {true, false, true}) {
        engine::Screen::SetNeverSleep(on);
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_FALSE, on);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}
#endif

}  // namespace
