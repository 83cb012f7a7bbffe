/*
 * Checks how a scene change runs behind its cover: open panels close, the cover appears, the
 * intermediate scene loads, then the target, and the cover goes away. The fixture boots the UI
 * with a small cover prefab and replaces most scenes by simple ones. A render hook records which
 * scenes became active and which name the manager reported meanwhile. The tests start a change
 * with LoadScene and step frames through RunChange, then compare these records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneLoadManager.h"
#include "app/SceneName.h"
#include "app/Scenes.h"
#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/PanelTestKit.h"
#include "ui/UISceneLoading.h"
#include "ui/UIModuleEnum.h"

using Strings = std::vector<std::string>;

namespace {

// A cover reduced to the nodes the tests look at: "dynamic" has the canvas group whose alpha is
// faded, and "static" is the still picture.
const char* kCover = R"({"name": "UISceneLoading", "root": {
  "components": [{"type": "Rect"}, {"type": "UISceneLoading", "fields": {
    "Layer": 2, "HasBgMask": false, "CanCloseByBgMask": false, "m_AnimationType": 0}}],
  "children": [{"name": "root", "children": [
    {"name": "dynamic", "components": [{"type": "CanvasGroup"}]},
    {"name": "static"}]}]}})";

class SceneLoadManagerTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        WriteContent("Export/Prefab/UI/UISceneLoading.tpl", kCover);
        BootUI();
        // The game's scenes with plain stand-ins for all but the intermediate one.
        RegisterScenes(GetEngine());
        ASSERT_TRUE(GetEngine().HasScene(SceneName::IntermediaScene));
        GetEngine().RegisterScene(SceneName::InitScene, [] {});
        for (const char* name : {SceneName::StartScene, SceneName::HomeScene, SceneName::MatchScene})
            GetEngine().RegisterScene(name, [name] { engine::Node::Create(std::string(name) + "Root"); });
        GetEngine().LoadScene(SceneName::InitScene);
        scenes_ = engine::Node::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
        // Runs once per rendered frame. A scene is noted only when it differs from the last one
        // noted, so seen_ is the order of changes and not a list of frames, while the manager's
        // name is noted for each frame spent in the intermediate scene.
        GetEngine().AddHook(engine::FramePhase::Render, [this] {
            const std::string& active = GetEngine().ActiveSceneName();
            if (seen_.empty() || seen_.back() != active) seen_.push_back(active);
            if (active == SceneName::IntermediaScene) namesDuringLoads_.push_back(scenes_->m_CurrentSceneName);
        });
    }
    UISceneLoading* Cover() { return dynamic_cast<UISceneLoading*>(Manager()->GetUI(UIModuleEnum::UISceneLoading)); }
    // Frames until the cover has closed.
    int RunChange() {
        // Returns at once with 0 if no cover is open. The limit of 600 frames, ten seconds, keeps
        // a cover that stays open from hanging the test.
        int frames = 0;
        while (Cover() && frames < 600) {
            StepFrames(1);
            ++frames;
        }
        return frames;
    }

    SceneLoadManager* scenes_ = nullptr;
    Strings seen_;
    Strings namesDuringLoads_;
};

}  // namespace

TEST_F(SceneLoadManagerTest, ChangePassesThroughTheIntermediateSceneBehindTheStillCover) {
    Show("A");
    StepFrames(1);
    // Empties the journal of what showing panel A wrote, so the next reading holds only what the
    // scene change did.
    TakeJournal();

    scenes_->LoadScene(SceneName::HomeScene);
    EXPECT_EQ(TakeJournal(), (Strings{"A.Pause", "A.Close"})) << "open panels close at once, before the cover";
    UISceneLoading* cover = Cover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(Manager()->UIList.size(), 1u);
    EXPECT_TRUE(cover->_staticObj->ActiveSelf()) << "leaving the first scene shows the still cover";
    EXPECT_FALSE(cover->_dynamicObj->ActiveSelf());

    // The hook has noted scenes since SetUp. Clearing here makes the list start with this change,
    // whose first frame still shows the first scene.
    seen_.clear();
    int frames = RunChange();
    EXPECT_EQ(seen_, (Strings{SceneName::InitScene, SceneName::IntermediaScene, SceneName::HomeScene}));
    // Without this check the loop below would pass on an empty list and prove nothing.
    EXPECT_FALSE(namesDuringLoads_.empty());
    for (const auto& name : namesDuringLoads_) EXPECT_EQ(name, SceneName::InitScene);
    EXPECT_EQ(scenes_->m_CurrentSceneName, SceneName::HomeScene);
    // The waits add up to 1.5 s, so the cover must stay for at least 90 frames.
    EXPECT_GE(frames / 60.0, 0.4 + 1.1) << "two waits of the cover";
    EXPECT_NE(GetEngine().FindRoot("HomeSceneRoot"), nullptr);
    EXPECT_NE(UIManager::Inst(), nullptr) << "the panel framework survives both loads";
}

TEST_F(SceneLoadManagerTest, OtherChangesFadeTheAnimatedCoverWithTheTargetAlreadyCurrent) {
    // Leaving the first scene uses the still cover, so this change is finished first to make the
    // next one start from the home scene.
    scenes_->LoadScene(SceneName::HomeScene);
    RunChange();

    scenes_->LoadScene(SceneName::MatchScene);
    UISceneLoading* cover = Cover();
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->_dynamicObj->ActiveSelf());
    EXPECT_FALSE(cover->_staticObj->ActiveSelf());
    StepFrames(1);
    EXPECT_FLOAT_EQ(cover->canvasGroup->Alpha(), 1.f) << "opaque from the start";

    // Until the game scene is in, the old name holds; during the fade-out the new one does.
    while (GetEngine().ActiveSceneName() != SceneName::MatchScene) {
        EXPECT_EQ(scenes_->m_CurrentSceneName, SceneName::HomeScene);
        StepFrames(1);
    }
    // Half a second after the target became active the cover must still exist but be partly faded,
    // which places this check inside the fade-out.
    StepFrames(30);
    ASSERT_NE(Cover(), nullptr);
    EXPECT_EQ(scenes_->m_CurrentSceneName, SceneName::MatchScene);
    EXPECT_LT(cover->canvasGroup->Alpha(), 1.f);
    RunChange();
    EXPECT_EQ(Cover(), nullptr);
}

TEST_F(SceneLoadManagerTest, TargetThatDoesNotLoadLeavesTheGameInTheIntermediateScene) {
    // No scene is registered under this name, so the second load fails after the intermediate
    // scene is already in. The manager must then report the scene the game is really in.
    scenes_->LoadScene("Nowhere");
    RunChange();
    EXPECT_EQ(scenes_->m_CurrentSceneName, SceneName::IntermediaScene);
    EXPECT_TRUE(log_->ContainsSubstring("Scene Nowhere did not load"));
}
