/*
 * Checks the static hooks through which LevelScene reaches the screens: the goal banner's end
 * flag, the mascot's state machine and the retry argument.
 */
#include <gtest/gtest.h>

#include <any>

#include "level/LevelScene.h"
#include "screens/GameStartPanel.h"
#include "screens/GameTargetPanel.h"
#include "screens/LevelAnimStateMachine.h"
#include "support/EngineFixture.h"

namespace {

using ScreenHooksTest = testsupport::EngineTest;

TEST_F(ScreenHooksTest, TheLevelReachesTheGoalBannerTheMascotAndTheRetryStart) {
    // The flag is static and outlives the test, so its value is restored below.
    const bool was = GameTargetPanel::End;
    LevelScene::GoalBannerEnd(false);
    EXPECT_FALSE(GameTargetPanel::End);
    GameTargetPanel::End = true;
    EXPECT_TRUE(LevelScene::GoalBannerEnd());
    GameTargetPanel::End = was;

    EXPECT_NE(dynamic_cast<LevelAnimStateMachine*>(LevelScene::NewLevelAnimStateMachine().get()), nullptr);
    const std::any retry = LevelScene::RetryStartArgument();
    // The pointer form gives null for a wrong type instead of throwing.
    ASSERT_NE(std::any_cast<GameStartPanel::GameStartType>(&retry), nullptr);
    EXPECT_EQ(std::any_cast<GameStartPanel::GameStartType>(retry), GameStartPanel::GameStartType::Retry);
}

}  // namespace
