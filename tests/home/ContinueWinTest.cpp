/*
 * Tests the winning crown on the home page: when the widget shows itself and queues its panel, and
 * what the panel draws for each step. Both tests set the player's streak directly and then drive
 * the real widget or panel in the shipped game. The step is the streak capped at three, and the
 * widget compares it with the streak held before the last level to decide whether there is a rise
 * to animate.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "home/ContinueController.h"
#include "home/ContinueWinPanel.h"
#include "level/LevelHelper.h"
#include "tables/Table.h"
#include "ui/PanelTestKit.h"
#include "ui/PopStackManager.h"

namespace {

class ContinueWinTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(1'700'000'000);
        // The expected fills and marker heights below are written for three steps, so a different
        // cap in the shipped table stops the tests here.
        ASSERT_EQ(Table::GameConst.continuedWin_maxBouns(), 3);
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    // The flag travels as the panel's first argument. The frame lets the panel start before a test
    // looks at it; a null result means that ShowUI gave no such panel.
    ContinueWinPanel* Open(bool animated) {
        auto* panel = dynamic_cast<ContinueWinPanel*>(Manager()->ShowUI(ContinueWinPanel::kPath, false, {std::any(animated)}));
        StepFrames(1);
        return panel;
    }
    // Queued crown panels: each as its argument.
    static std::vector<bool> Queued() {
        // Other entries may share the queue, so path and index are both matched. The result holds
        // each entry's animated flag, which lets one comparison check count and argument together.
        std::vector<bool> out;
        for (const auto& pop : PopStackManager::Inst()->PopStack)
            if (pop.UIName == ContinueWinPanel::kPath && pop.popIndex == 100) out.push_back(UIArg<bool>(pop.objs, 0));
        return out;
    }
};

TEST_F(ContinueWinTest, TheWidgetQueuesTheAnimatedPanelOncePerRiseOfTheStep) {
    const int unlock = Table::GameConst.continuedWin_unlockLevel();
    const int lastPop = Table::GameConst.notPopContinueWinPanelAfterThisLevel();
    ASSERT_LT(unlock, lastPop);
    struct Case {
        const char* what;
        int level, old, streak;
        bool shown, queued;
    };
    // A rise is judged on capped values: from 2 to 3 is one, but from 5 to 6 both become 3 and
    // nothing is queued. An old value of -1 stands for no level played, so a streak of 2 alone
    // does not count as a rise.
    const Case cases[] = {
        {"below the unlock level", unlock - 1, 0, 1, false, false},
        {"first win at the unlock level", unlock, 0, 1, true, true},
        {"second to third win", unlock + 1, 2, 3, true, true},
        {"above the cap the step stays", unlock + 1, 5, 6, true, false},
        {"a lost level", unlock + 1, 3, 0, true, false},
        {"no level played since the start", unlock + 1, -1, 2, true, false},
        {"past the last level that pops", lastPop + 1, 0, 1, true, false},
        {"at the last level that pops", lastPop, 1, 2, true, true},
    };
    auto* node = engine::Node::Create("ContinueWin");
    node->AddComponent<engine::ui::Button>();
    auto* widget = node->AddComponent<ContinueController>();
    bool inited = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties what the previous case queued, so the count below belongs to this case.
        PopStackManager::Inst()->Clear();
        user()->Level(c.level);
        user()->ContinuedWinCount(c.streak);
        LevelHelper::Inst()->oldContinuedWin = c.old;
        // Init runs for the first case only, which is below the unlock level and hides the node.
        // The later cases therefore also show that Refresh can bring a hidden widget back.
        if (!inited) widget->Init(), inited = true;
        else widget->Refresh();
        EXPECT_EQ(node->ActiveSelf(), c.shown);
        EXPECT_EQ(Queued(), c.queued ? std::vector<bool>{true} : std::vector<bool>{});
        widget->Refresh();
        EXPECT_EQ(Queued().size(), c.queued ? 1u : 0u) << "a second refresh queues nothing more";
    }
    PopStackManager::Inst()->Clear();
    node->GetComponent<engine::ui::Button>()->Invoke();
    StepFrames(1);
    auto* opened = dynamic_cast<ContinueWinPanel*>(Manager()->GetUI(ContinueWinPanel::kPath));
    ASSERT_NE(opened, nullptr) << "a tap opens the panel";
    // The streak is still 2 from the last case, whose resting fill is 0.65; an animated opening
    // would start at 0.3.
    EXPECT_FLOAT_EQ(opened->progressBar->FillAmount(), 0.65f) << "static, at the current step";
}

TEST_F(ContinueWinTest, ThePanelShowsTheStepAndAnimatedRisesFromTheOneBelow) {
    struct Case {
        int streak;
        bool animated;
        float fillAtOnce, fillAfter;
        bool markerAtOnce;
        float yAfter;  // -1: the marker at its place in the template
    };
    // A marker in the list, not a height: the loop replaces it with the panel's own starPos.
    const float home = -1;
    // An animated streak of 2 starts at the fill of step 1, 0.3, and ends at 0.65. A streak of 1
    // has 0.3 from the start even when animated, and 7 is drawn as step 3, full with the marker at
    // 284.
    const Case cases[] = {
        {0, true, 0.0f, 0.0f, false, home},   {0, false, 0.0f, 0.0f, false, home},
        {1, true, 0.3f, 0.3f, true, home},    {2, true, 0.3f, 0.65f, true, 139},
        {3, true, 0.65f, 1.0f, true, 284},    {3, false, 1.0f, 1.0f, true, 284},
        {7, false, 1.0f, 1.0f, true, 284},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("streak " + std::to_string(c.streak) + (c.animated ? " animated" : " still"));
        user()->ContinuedWinCount(c.streak);
        ContinueWinPanel* panel = Open(c.animated);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->star1 && panel->progressBar);
        EXPECT_EQ(panel->titleText->Text(), "Winning Crown");
        EXPECT_FLOAT_EQ(panel->progressBar->FillAmount(), c.fillAtOnce);
        EXPECT_EQ(panel->star1->ActiveSelf(), c.markerAtOnce);
        StepFrames(20);  // within the first half second nothing moves
        EXPECT_FLOAT_EQ(panel->progressBar->FillAmount(), c.fillAtOnce);
        StepFrames(60);
        EXPECT_NEAR(panel->progressBar->FillAmount(), c.fillAfter, 1e-4);
        const float y = c.yAfter == home ? panel->starPos.y : c.yAfter;
        // With no streak the marker is hidden, so its position is not checked.
        if (c.streak > 0) {
            EXPECT_NEAR(panel->star1->LocalPosition().y, y, 1e-3);
        }
        // Closes the panel and lets two frames pass, so the next case does not meet this one still
        // open.
        panel->Close(false);
        StepFrames(2);
    }
}

}  // namespace
