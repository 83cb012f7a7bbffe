/*
 * Calls the level's entry points to the screens with an empty hook set and checks that each gives
 * a usable default or does nothing.
 */
#include <gtest/gtest.h>

#include <utility>

#include "level/LevelScene.h"

namespace {

// The level's calls into the screens with none installed.
class LevelSceneWithoutScreensTest : public ::testing::Test {
protected:
    // The hooks are static and shared by the whole test program, so the old set is kept and put
    // back in TearDown().
    void SetUp() override { saved_ = std::exchange(LevelScene::Screens(), {}); }
    void TearDown() override { LevelScene::Screens() = saved_; }

private:
    LevelScene::ScreenHooks saved_;
};

TEST_F(LevelSceneWithoutScreensTest, PlayBeginsAndNothingIsShown) {
    LevelScene::GoalBannerEnd(false);
    EXPECT_TRUE(LevelScene::GoalBannerEnd()) << "no banner to wait for";
    EXPECT_EQ(LevelScene::NewLevelAnimStateMachine(), nullptr);
    EXPECT_FALSE(LevelScene::RetryStartArgument().has_value());
    LevelScene::StartLevelGuide(1);
    LevelScene::ShowSkipTip(true);
    LevelScene::HideBars();
}

}  // namespace
