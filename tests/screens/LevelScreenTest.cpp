/*
 * Checks what the level screen's top bar shows while a level is played: the moves left, the goal
 * counters with their icons, and the score bar with its star marks. The tests enter a level built
 * by FixedLevel with known pairs on the board, wait until play is ready, find the bar through
 * UIManager and tap pairs. After each tap they wait for the board to settle, since counters and
 * score change chip by chip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "level/TargetCounter.h"
#include "screens/LevelStart.h"
#include "screens/LevelTop.h"
#include "screens/UILevelMenu.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace playtest {
namespace {

std::string Text(engine::Node* root, const char* path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    auto* label = node ? node->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->Text() : "<none>";
}

class LevelScreenTest : public PlayTest {
protected:
    LevelTop* Top() {
        auto* menu = dynamic_cast<UILevelMenu*>(UIManager::Inst()->GetUI(UILevelMenu::kPath));
        return menu && menu->levelTop ? menu->levelTop.Get() : nullptr;
    }
    TargetCounter* Counter(LevelTop* top, size_t i) {
        auto children = top->goals()->Children();
        return i < children.size() ? children[i]->GetComponent<TargetCounter>() : nullptr;
    }
    void TapAndSettle(int x, int y) {
        Tap(x, y);
        // A failed ASSERT in a helper ends the helper only; the test that called it goes on, with
        // the failure recorded.
        ASSERT_TRUE(StepUntilWait());
    }
};

TEST_F(LevelScreenTest, MovesAndGoalCountersCountDownAsTapsLand) {
    // Two red pairs in rows that the first tap's refill cannot reach.
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 7,
                                       Json::array({ColorGoal({{"Red", 6}, {"Blue", 30}})}))));
    ASSERT_TRUE(StepUntilWait());
    LevelTop* top = Top();
    ASSERT_NE(top, nullptr) << "the level screen opens with its top bar";
    EXPECT_EQ(LevelStart::main()->levelUI.Get(), UIManager::Inst()->GetUI(UILevelMenu::kPath));
    engine::Node* bar = top->GetNode();
    EXPECT_EQ(Text(bar, "content/moves_bg/moveCount"), "7");
    EXPECT_EQ(Text(bar, "content/moves_bg/LevelText"), LanguageTool::Get("moves"));
    EXPECT_EQ(Text(bar, "content/goal_bg/GoalText"), LanguageTool::Get("goal"));
    // The label comparison above could hold even for a missing row, with the same fallback on both
    // sides; this one shows that the key really has a text.
    EXPECT_NE(LanguageTool::Get("moves"), "moves") << "the label has a table row";

    ASSERT_EQ(top->goals()->Children().size(), 2u);
    auto* red = dynamic_cast<TargetCounterColor*>(Counter(top, 0));
    auto* blue = dynamic_cast<TargetCounterColor*>(Counter(top, 1));
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->color(), Vexmor::GameCore::ItemColor::Red);
    EXPECT_EQ(Text(red->GetNode(), "Number"), "6");
    EXPECT_EQ(Text(blue->GetNode(), "Number"), "30");
    EXPECT_TRUE(red->GetNode()->Find("Icon")->ActiveSelf()) << "the colour has its icon";
    EXPECT_EQ(red->effectsPlayed(), 0) << "the first number shown plays no effect";

    struct Step {
        int x, y;
        const char* moves;
        const char* red;
        bool tipShown;
    };
    const Step steps[] = {
        {0, 3, "6", "4", false},
        {0, 1, "5", "2", true},  // the step from 6 to 5 shows the last-five-moves tip
    };
    int effects = 0;
    for (const Step& s : steps) {
        TapAndSettle(s.x, s.y);
        EXPECT_EQ(Text(bar, "content/moves_bg/moveCount"), s.moves);
        EXPECT_EQ(Text(red->GetNode(), "Number"), s.red);
        // Each tap removes a red pair and the counter drops one chip at a time, 6 to 5 to 4, hence
        // two effects a tap.
        effects += 2;
        EXPECT_EQ(red->effectsPlayed(), effects) << "each change of the number plays the change effect once";
        EXPECT_EQ(top->last5MovesTip()->ActiveSelf(), s.tipShown) << "after the move to " << s.moves;
    }
}

TEST_F(LevelScreenTest, TheScoreBarFillsBelowTheThirdStarAndPassesItsStarMarks) {
    Json level = FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 10, Json::array({ColorGoal({{"Red", 40}})}));
    level["firstStarScore"] = 30;
    level["secondStarScore"] = 70;
    level["thirdStarScore"] = 150;
    ASSERT_TRUE(EnterDesign(level));
    ASSERT_TRUE(StepUntilWait());
    LevelTop* top = Top();
    ASSERT_NE(top, nullptr);
    engine::Node* bar = top->GetNode();
    const float width = engine::ui::Rect::Of(*bar->Find("content/progressBG")).Width();
    // A mark stands at its share of the third star's score: 30 of 150 is a fifth of the bar's
    // width, and 70 of 150 a little under half.
    EXPECT_FLOAT_EQ(engine::ui::Rect::Of(*bar->Find("content/progress/star1")).AnchoredPosition().x, 30.0f / 150 * width);
    EXPECT_FLOAT_EQ(engine::ui::Rect::Of(*bar->Find("content/progress/star2")).AnchoredPosition().x, 70.0f / 150 * width);
    EXPECT_EQ(top->progress(), 0.0f);

    const char* const marks[3] = {"content/progress/star1/star11", "content/progress/star2/star22",
                                  "content/progress/star3/star33"};
    const int scores[3] = {30, 70, 150};
    // Pairs from the top row down, so no tap moves a pair not yet tapped.
    const int taps[][2] = {{0, 3}, {2, 3}, {0, 2}, {2, 2}, {0, 1}, {2, 1}};
    // Holds the fill for the last settled score below 150. Once the third star is passed it is
    // only a lower bound, because the first chips of that tap may have raised the bar further
    // before it stopped.
    float fill = 0;
    bool filledBelowThird = false;
    for (const auto& t : taps) {
        TapAndSettle(t[0], t[1]);
        const int score = Session()->score;
        if (score < 150) {
            fill = static_cast<float>(score) / 150;
            filledBelowThird = filledBelowThird || score > 70;
        }
        if (score < 150) {
            EXPECT_FLOAT_EQ(top->progress(), fill) << "at score " << score;
        } else {
            // The score rises chip by chip; past the third star the fill keeps the last value below it.
            EXPECT_GE(top->progress(), fill);
            EXPECT_LT(top->progress(), 1.0f);
        }
        // A mark is active while its score is not yet reached and goes off at exactly that score,
        // so at 30 the first is off and the other two are on.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bar->Find(marks[i])->ActiveSelf(), score < scores[i]) << "mark " << i + 1 << " at score " << score;
        if (score >= 150) break;
    }
    EXPECT_GE(Session()->score, 150) << "the taps pass every star mark";
    // Guards against a jump from 70 or less straight past 150, which would leave the stretch
    // between those marks uncompared.
    EXPECT_TRUE(filledBelowThird) << "the bar was seen between the second and third marks";
}

TEST_F(LevelScreenTest, AGoalIconThatIsMissingLeavesAPlainCounterAndIsLoggedOnce) {
    ASSERT_TRUE(EnterDesign(FixedLevel({"RRGG", "BBYY", "RRGG", "BBYY"}, 4, 7, Json::array({ColorGoal({{"Red", 6}})}))));
    ASSERT_TRUE(StepUntilWait());
    LevelTop* top = Top();
    ASSERT_NE(top, nullptr);
    TargetCounter* counter = Counter(top, 0);
    ASSERT_NE(counter, nullptr);
    // Errors logged while the level was entered must not count towards the two expected below.
    log_->Clear();
    // The same missing name comes twice, and only its first use adds an error line.
    for (const char* name : {"no_such_goal_icon", "no_such_goal_icon", ""}) {
        EXPECT_FALSE(counter->SetIcon(name));
        EXPECT_FALSE(counter->GetNode()->Find("Icon")->ActiveSelf());
    }
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 2u) << "one line for the missing picture, one for no name";
    counter->ShowValue("five");
    EXPECT_EQ(Text(counter->GetNode(), "Number"), "6") << "a text that is no number leaves the counter";
    TapAndSettle(0, 3);
    EXPECT_EQ(Text(counter->GetNode(), "Number"), "4") << "the plain counter still counts";
}

}  // namespace
}  // namespace playtest
