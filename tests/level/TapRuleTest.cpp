/*
 * Plays taps on a small fixed board and checks the tap rule's decisions: which chips form a group,
 * whether a tap costs a move, which special chip it makes and which colours may be generated.
 * Tests first enter the level, then either go through Tap or call the rule directly, and read
 * results from the session, the rule, the slots and the log.
 */
#include <gtest/gtest.h>

#include <any>

#include "app/PlayFixture.h"
#include "board/Slot.h"
#include "core/EventManager.h"
#include "engine/Delegate.h"

namespace playtest {
namespace {

using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::Slot;

// 5 x 4 of fixed colours, rows from the top. Column 0 holds four reds.
const std::vector<std::string> kBoard = {"RGBYG", "RBYGB", "RYGBY", "RGBYG"};

class TapRuleTest : public PlayTest {
protected:
    // Four reds on the board are far from the goal of 90, so one tap leaves the level unfinished.
    void Enter(int moves = 20) { ASSERT_TRUE(EnterDesign(FixedLevel(kBoard, 4, moves, Json::array({ColorGoal({{"Red", 90}})})))); }
    void Match(int x, int y) { Rule()->StartRoutine(Rule()->Match(Slot::HasSlot(x, y))); }
};

TEST_F(TapRuleTest, ATapOnTwoOrMoreTouchingChipsSpendsOneMoveAndRunsTheModesInOrder) {
    Enter();
    const int moves = Session()->GetMovesCount();
    // Cleared so that only the mode lines of this tap are collected below.
    log_->Clear();
    Tap(0, 3);
    EXPECT_EQ(Session()->GetMovesCount(), moves - 1);
    EXPECT_EQ(Rule()->UsedMoves, 1);
    ASSERT_TRUE(StepUntilWait());
    std::vector<std::string> modes;
    // The marker is 15 characters long, so substr keeps only the mode's name.
    for (const auto& text : log_->Texts())
        if (auto at = text.find("PreSessonMode: "); at != std::string::npos) modes.push_back(text.substr(at + 15));
    const std::vector<std::string> expected = {"Matching", "Reaction", "TargetChecking", "ResourceChecking", "Shuffle", "Wait"};
    EXPECT_EQ(modes, expected);
}

TEST_F(TapRuleTest, TheFloodFillFollowsStraightNeighboursOfOneColour) {
    Enter();
    EXPECT_EQ(Rule()->Matcher({}, Slot::HasSlot(0, 3)).size(), 4u) << "the red column";
    EXPECT_EQ(Rule()->Matcher({}, Slot::HasSlot(1, 3)).size(), 1u) << "a lone green";
}

TEST_F(TapRuleTest, RefusedTapsChangeNothingAndLogWhy) {
    Enter();
    const int moves = Session()->GetMovesCount();
    int clicks = 0;
    auto listener = engine::Delegate<void(const std::any&)>([&clicks](const std::any&) { ++clicks; });
    EventManager::Inst()->Subscribe(EventManagerType::ClickSlot, listener);

    Match(1, 3);  // a lone chip
    EXPECT_EQ(clicks, 1) << "the tap passed the mode, reservation and block checks";
    EXPECT_EQ(Session()->GetMovesCount(), moves);

    // From here the listener must stay silent: both refusals come before ClickSlot is raised, so
    // the count is still 1 at the end.
    Slot::occupy(Slot::HasSlot(0, 3));
    Match(0, 3);
    EXPECT_TRUE(log_->ContainsSubstring("LR:Match Fail,Slot IsOccupied:"));
    Slot::release(Slot::HasSlot(0, 3));

    Rule()->matching = true;
    Match(0, 3);
    EXPECT_TRUE(log_->ContainsSubstring("LR:Match Fail,PlayingMode:Wait,matching:"));
    Rule()->matching = false;

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Session()->GetMovesCount(), moves);
    // The delegate holds a reference to the local counter, so it must be gone before the test
    // returns.
    EventManager::Inst()->Unsubscribe(EventManagerType::ClickSlot, listener);
}

TEST_F(TapRuleTest, TheFirstSuitableRecipeMakesTheSpecialChipInTheGroupsColour) {
    Enter();
    // Recipes by least count 5, 3, 2: a group of four takes the first that fits, not the largest. The
    // colour bomb is the special chip with a colour.
    Rule()->combinations = {{11, {}, 5}, {13, {}, 3}, {12, {}, 2}};
    // The four reds fail the recipe for 5, and the one for 3 wins although the one for 2 would fit
    // as well, which gives element 13 in the tapped slot.
    Match(0, 0);
    ASSERT_TRUE(StepUntilWait());
    auto* made = Slot::HasSlot(0, 0)->chip();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->elementId, 13);
    EXPECT_EQ(Rule()->bIMatch.MatchDisco, 1);
    ASSERT_NE(made->colored(), nullptr);
    EXPECT_EQ(made->colored()->color(), ItemColor::Red);
}

TEST_F(TapRuleTest, ColourChoiceIgnoresSlantedNeighbours) {
    Enter();
    // Red is dropped because it lies straight to the right, while green at the slant stays
    // allowed.
    LevelRule::NeighbourColors near;
    near.Set(Vexmor::GameCore::Side::Right, ItemColor::Red);
    near.Set(Vexmor::GameCore::Side::TopRight, ItemColor::Green);
    auto colours = Rule()->ColorGeneration({ItemColor::Red, ItemColor::Green, ItemColor::Blue}, near,
                                           LevelRule::GenerationType::AllUnkonwn);
    ASSERT_TRUE(colours.has_value());
    EXPECT_EQ(*colours, (std::vector<ItemColor>{ItemColor::Green, ItemColor::Blue}));
}

TEST_F(TapRuleTest, SetModeOutsideWaitIsRefused) {
    Enter();
    Rule()->SetMode(PlayingMode::Matching);
    Rule()->SetMode(PlayingMode::Shuffle);
    EXPECT_EQ(Rule()->GetMode(), PlayingMode::Matching);
    EXPECT_TRUE(log_->Contains("You can change playing mode only when current mode is Wait"));
}

}  // namespace
}  // namespace playtest
