/*
 * Plays levels frame by frame through the play fixture and checks two banners: the one that lists
 * the goals before play, and the one shown when the goals complete. The first is tracked through
 * the static flag GameTargetPanel::End, which reads false while the banner is up and true once it
 * has closed, so a test waits for the banner first and counts frames to the flag afterwards. Cells
 * are read from the banner's container by child order, which follows the goal records. The
 * remaining checks need the level to be entered before a panel is shown or a chip tapped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "assets/AssetLoaderUtils.h"
#include "board/LevelDesign.h"
#include "board/LevelGoalInfo.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/LevelsManager.h"
#include "screens/GameTargetPanel.h"
#include "ui/BackEventManager.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

using Vexmor::GameCore::ItemColor;

std::string Text(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    auto* label = node ? node->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

std::string Sprite(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    auto* image = node ? node->GetComponent<engine::ui::Image>() : nullptr;
    return image ? image->SpritePath() : "<none>";
}

// A colour or icon name is appended to this, as in kIcons + "red". The spelling is part of the
// path the tests compare, so correcting it here alone would fail them.
const std::string kIcons = AssetLoaderUtils::featureIcon_prefix + "/fetureIcon_";

class GoalBannerTest : public PlayTest {
protected:
    // Starts the design and steps until its goal banner is up.
    GameTargetPanel* StartAndAwaitBanner(const Json& level) {
        // The design has to be loaded before StartLevel, because designs.at(900) throws when
        // nothing is stored under that number.
        auto* levels = LevelsManager::Inst();
        levels->loadLevel(900, level.dump());
        levels->StartLevel(levels->designs.at(900));
        // At most 600 frames, ten seconds at 60 a second. A banner counts only while End is false,
        // so one that has already finished is not returned.
        for (int i = 0; i < 600; ++i) {
            StepFrames(1);
            if (auto* banner = dynamic_cast<GameTargetPanel*>(UIManager::Inst()->GetUI(GameTargetPanel::kPath));
                banner && !GameTargetPanel::End)
                return banner;
        }
        // Callers must check for null before they touch the banner.
        return nullptr;
    }
    // The number of frames from now until the banner's flag is set.
    int FramesUntilEnd() {
        // The cap keeps a banner that never closes from hanging the run: the result is then 1000,
        // above every upper bound used here. A flag that is already set gives 0.
        int frames = 0;
        while (!GameTargetPanel::End && frames < 1000) StepFrames(1), ++frames;
        return frames;
    }
};

// One colour goal with three colours has to become three cells, in the order the colours were
// given.
TEST_F(GoalBannerTest, OneCellPerColourOfAColourGoalAndTheFlagAfterAHundredFixedStepsOfFrames) {
    GameTargetPanel* banner = StartAndAwaitBanner(
        FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 9, Json::array({ColorGoal({{"Red", 6}, {"Blue", 8}, {"Yellow", 3}})})));
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(Rule()->GetMode() != PlayingMode::Wait) << "play waits for the banner";
    engine::Node* cells = banner->TargetContainer.Get();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->ChildCount(), 3u);
    // Picture name and count per cell; the counts are the goal's own numbers, written as text
    // without decimals.
    const std::pair<const char*, const char*> expected[] = {{"red", "6"}, {"blue", "8"}, {"yellow", "3"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Sprite(cells->Child(i), "TargetImage"), kIcons + expected[i].first) << "cell " << i;
        EXPECT_EQ(Text(cells->Child(i), "TargetText"), expected[i].second) << "cell " << i;
    }

    // Seen up on one frame already; at 60 frames a second the 100 steps of 0.02 take 1.7 s.
    const int frames = FramesUntilEnd();
    // One step is used up per frame, so the whole wait is 100 frames. One of them passed before
    // counting began, which leaves about 99, and the bounds allow one frame either way.
    EXPECT_GE(frames, 98);
    EXPECT_LE(frames, 100);
    // The flag is set before this wait; the extra second lets the panel leave the manager and its
    // cells go.
    StepFrames(60);
    EXPECT_EQ(UIManager::Inst()->GetUI(GameTargetPanel::kPath), nullptr) << "the banner closed";
    EXPECT_EQ(cells->ChildCount(), 0u) << "its cells went with it";
    ASSERT_TRUE(StepUntilWait()) << "play begins after the banner";
}

// Closing by the back key must take the same road as running out of time: the flag is set, the
// cells go and play starts.
TEST_F(GoalBannerTest, TheBackKeyClosesTheBannerEarlyAndPlayBegins) {
    GameTargetPanel* banner =
        StartAndAwaitBanner(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 9, Json::array({ColorGoal({{"Red", 6}})})));
    ASSERT_NE(banner, nullptr);
    // After these ten frames the banner would need about 89 more to end by itself. The bound of 45
    // below therefore separates a close by the key from a normal end.
    StepFrames(10);
    // The panel manager's back handler, as the game's start-up subscribes it.
    if (!BackEventManager::HasActionItem(BackEventManager::kUIManagerBack)) BackEventManager::SubscribeStandardHandlers();
    BackEventManager::Back();
    // The flag is set when the close ends, after the exit animation, long before the 100 frames.
    EXPECT_LT(FramesUntilEnd(), 45);
    StepFrames(1);
    EXPECT_EQ(banner->TargetContainer->ChildCount(), 0u) << "its cells went with it";
    ASSERT_TRUE(StepUntilWait(120)) << "play begins";
}

// Shows the banner over hand-made goal records, to pin down how it reads parameters that are
// present, missing or tied to an unknown goal.
TEST_F(GoalBannerTest, CellsFollowTheGoalRecordsMissingCountsReadZeroAndUnknownGoalsShowTheirNumberOnly) {
    // A level has to be running first, since its current design is copied below.
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 9, Json::array({ColorGoal({{"Red", 6}})}))));
    struct Param {
        std::string name;
        float value;
        ItemColor colour = ItemColor::Unknown;
    };
    // Builds one goal record. Indexing by name creates the parameter, so just the names listed
    // exist in it, and a parameter without a colour is stored as Unknown.
    auto record = [](int goalId, const std::vector<Param>& params) {
        auto info = std::make_shared<LevelGoalInfo>("Goal", goalId);
        for (const Param& p : params) {
            (*info)[p.name].Float = p.value;
            (*info)[p.name].ItemColor = p.colour;
        }
        return info;
    };
    // Works on a copy, so replacing the goal list leaves the design held by the levels manager as
    // it was.
    auto design = std::make_shared<LevelDesign>(*LevelsManager::Inst()->currLevelDesign());
    // Four records make five cells: the first has "targetColorCount" 2 and gives one cell each for
    // count_0 and count_1, the other three give one cell each.
    design->goals = {
        record(21, {{"targetColorCount", 2}, {"count_0", 4, ItemColor::Green}, {"count_1", 7, ItemColor::Purple}}),
        record(1, {{"count", 12}}),  // a chip goal: its element's icon and the record's count
        record(1, {}),               // no "targetColorCount" and no "count": one cell of 0
        record(987654, {{"count", 5}}),
    };
    // The panel takes its goals from the current design, so this has to come before ShowUI.
    // Clearing the log ties the later log check to this one showing.
    LevelsManager::Inst()->currLevelDesign(design);
    log_->Clear();
    auto* banner = dynamic_cast<GameTargetPanel*>(UIManager::Inst()->ShowUI(GameTargetPanel::kPath, false, {}));
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(GameTargetPanel::End);

    struct Cell {
        std::string icon;  // empty: no picture shown
        std::string number;
    };
    const Cell expected[] = {{kIcons + "green", "4"}, {kIcons + "purple", "7"}, {kIcons + "red", "12"},
                             {kIcons + "red", "0"},   {"", "5"}};
    engine::Node* cells = banner->TargetContainer.Get();
    ASSERT_EQ(cells->ChildCount(), std::size(expected));
    // For the unknown goal the picture node itself must be inactive, so its sprite is not
    // compared; its number is still checked.
    for (size_t i = 0; i < std::size(expected); ++i) {
        engine::Node* image = cells->Child(i)->Find("TargetImage");
        EXPECT_EQ(image->ActiveSelf(), !expected[i].icon.empty()) << "cell " << i;
        if (!expected[i].icon.empty()) {
            EXPECT_EQ(Sprite(cells->Child(i), "TargetImage"), expected[i].icon) << "cell " << i;
        }
        EXPECT_EQ(Text(cells->Child(i), "TargetText"), expected[i].number) << "cell " << i;
    }
    EXPECT_TRUE(log_->ContainsSubstring("goal 987654 has no element row")) << "the unknown goal is logged";
    // goals[2] is the record made without parameters, so finding the name in it now means the
    // panel's read inserted it.
    EXPECT_TRUE(design->goals[2]->HasParameter("targetColorCount")) << "a parameter read is added with 0";
    // No frame is stepped between this close and the check, so the flag has to be set within the
    // call.
    UIManager::Inst()->CloseUI(banner, nullptr, true);
    EXPECT_TRUE(GameTargetPanel::End);
}

// Follows a level from its last goal to the win panel and counts how often the banner opens on the
// way.
TEST_F(GoalBannerTest, TheGoalsCompleteBannerAppearsOnceWhenTheGoalsCompleteAndClosesBeforeTheWin) {
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 3, Json::array({ColorGoal({{"Red", 2}})}))));
    int shown = 0;
    // Kept in a variable because RemoveListener at the end needs the same delegate that was added.
    const engine::Delegate<void(BaseUI*)> count([&shown](BaseUI* panel) {
        if (panel && panel->m_TemplateName == AllGoalCompletePanel::kPath) ++shown;
    });
    UIManager::Inst()->OnUIShow.AddListener(count);
    // Rows are written from the top down while y counts from the bottom, so y 3 is the first
    // string, "RRGG".
    Tap(0, 3);  // the two reds: the whole goal
    BaseUI* banner = nullptr;
    for (int i = 0; i < 600 && !banner; ++i) {
        StepFrames(1);
        banner = UIManager::Inst()->GetUI(AllGoalCompletePanel::kPath);
    }
    ASSERT_NE(banner, nullptr);
    StepFrames(1);  // its text is set when it first starts
    EXPECT_EQ(Text(banner->GetNode(), "root/AllCompleteText"), LanguageTool::Get("goals_complete"));
    EXPECT_NE(LanguageTool::Get("goals_complete"), "goals_complete") << "the text has a table row";

    // At 60 frames a second the tolerance accepts 84 to 96 frames. That also covers the frame
    // already stepped for the text.
    int up = 0;
    while (UIManager::Inst()->GetUI(AllGoalCompletePanel::kPath) && up < 600) StepFrames(1), ++up;
    EXPECT_NEAR(up / 60.0, 1.5, 0.1) << "the session closes it 1.5 s after it opened";
    // Waits up to 30 seconds for the win panel. The count is compared only after that, so a second
    // banner opened during the win sequence would be caught.
    for (int i = 0; i < 60 * 30 && !UIManager::Inst()->GetUI(LevelPanels::kGameWinPanel); ++i) StepFrames(1);
    EXPECT_NE(UIManager::Inst()->GetUI(LevelPanels::kGameWinPanel), nullptr);
    EXPECT_EQ(shown, 1);
    UIManager::Inst()->OnUIShow.RemoveListener(count);
}

}  // namespace
}  // namespace playtest
