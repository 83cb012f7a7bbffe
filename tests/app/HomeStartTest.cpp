/*
 * Drives the step from the home page into a level: OnStartGame opens the start panel or reports
 * that no levels are left, and the panel's play button then spends a life and changes the scene,
 * or asks for lives. The results are read from the active scene, the profile and the open panels.
 */
#include <gtest/gtest.h>

#include "app/PlayFixture.h"
#include "app/SceneLoadManager.h"
#include "app/SceneName.h"
#include "app/UIRoot.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "home/UIHome2.h"
#include "screens/GameStartPanel.h"
#include "tables/Table.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

// The home page's start button and the start panel's play, from the home scene with the game's
// scene loader, as a player between levels uses them.
class HomeStartTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The home and intermediate scenes get empty builders, because these tests need the scene
        // change itself and not the contents. The UI root and the loader are added by hand after
        // the scene is loaded.
        GetEngine().RegisterScene(SceneName::HomeScene, [] {});
        GetEngine().RegisterScene(SceneName::IntermediaScene, [] {});
        GetEngine().LoadScene(SceneName::HomeScene);
        BuildUIRoot();
        engine::Node::Create("Services")->AddComponent<SceneLoadManager>();
        StepFrames(2);
        user()->Level(2);
        user()->Energy(5);
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    GameStartPanel* StartPanel() {
        return dynamic_cast<GameStartPanel*>(UIManager::Inst()->GetUI(GameStartPanel::kPath));
    }
};

TEST_F(HomeStartTest, PlayStartsThePlayersLevelOnceAndTheSceneChangeClosesTheStartPanel) {
    ASSERT_EQ(UIHome2::OnStartGame(), UIHome2::StartResult::StartPanel);
    GameStartPanel* panel = StartPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->startType, GameStartPanel::GameStartType::Start);
    panel->PlayGameClick();
    panel->PlayGameClick();  // a second quick tap
    ASSERT_TRUE(StepUntilWait());
    EXPECT_EQ(GetEngine().ActiveSceneName(), SceneName::MatchScene);
    EXPECT_EQ(Session()->level(), 2);
    // From 5 lives, a second tap that counted would leave 3.
    EXPECT_EQ(user()->Energy(), 4) << "one start, one life";
    EXPECT_EQ(StartPanel(), nullptr);
}

TEST_F(HomeStartTest, WithoutLivesPlayOpensTheLivesPanelAndStartsNothing) {
    user()->Energy(0);
    // The start panel opens even with no lives; the lives are checked when play is pressed.
    ASSERT_EQ(UIHome2::OnStartGame(), UIHome2::StartResult::StartPanel);
    StartPanel()->PlayGameClick();
    StepFrames(30);
    EXPECT_NE(UIManager::Inst()->GetUI(GameStartPanel::kLifePanelPath), nullptr);
    EXPECT_EQ(GetEngine().ActiveSceneName(), SceneName::HomeScene);
    EXPECT_EQ(user()->Energy(), 0);
}

TEST_F(HomeStartTest, PastTheLastLevelThereIsNoStartPanel) {
    // One past the table's last level is the first value with nothing to play.
    user()->Level(Table::GameConst.levelMax() + 1);
    EXPECT_EQ(UIHome2::OnStartGame(), UIHome2::StartResult::NoMoreLevels);
    EXPECT_EQ(StartPanel(), nullptr);
}

}  // namespace
}  // namespace playtest
