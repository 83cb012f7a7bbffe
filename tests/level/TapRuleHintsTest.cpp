/*
 * Checks the hints that the tap rule puts on chips before any tap: special-chip sprites on large
 * groups, and an animation on the largest group. Both tests play on one fixed board and recipe
 * list, raise Slot::dirty, step a frame so the rule regroups the chips, then read the result off
 * the chip nodes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayFixture.h"
#include "board/ContentAnimator.h"
#include "board/IChip.h"
#include "board/Slot.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"

namespace playtest {
namespace {

using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::Slot;

// Five greens at the top left, four blues at the top right; nothing else touches.
const std::vector<std::string> kBoard = {"GGGBB", "GGYBB", "YRBRY", "RYRYR"};
const char* const kGreenRocket = "Texture/Chips/hint_rocket_green";

// y counts up from the bottom row, so (0, 3) is the first letter of the first string in kBoard.
// The coordinates must name a slot that holds a chip.
std::string IconSprite(int x, int y) {
    auto* icon = Slot::HasSlot(x, y)->chip()->GetNode()->FindChild("Icon");
    return icon ? icon->GetComponent<engine::SpriteRenderer>()->sprite : "";
}

bool PlaysCanTap(int x, int y) {
    auto* animator = Slot::HasSlot(x, y)->chip()->animator.Get();
    return animator && animator->IsPlaying("ChipColor");
}

class TapRuleHintsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(EnterDesign(FixedLevel(kBoard, 4, 20)));
        // Recipes by least count 7 then 5, as a tap tries them; only the rocket's has sprites.
        Rule()->combinations = {{12, {}, 7}, {11, {{ItemColor::Blue, "b"}, {ItemColor::Green, kGreenRocket}}, 5}};
    }
};

TEST_F(TapRuleHintsTest, TheGroupThatWouldMakeASpecialShowsItsSpriteFromTheNextFrame) {
    const std::string plainBlue = IconSprite(3, 3);
    Slot::dirty = true;
    StepFrames(1);
    // Five greens fall short of the recipe for 7 and take the one for 5.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {0, 2}, {1, 2}})
        EXPECT_EQ(IconSprite(x, y), kGreenRocket) << x << "," << y;
    EXPECT_EQ(IconSprite(3, 3), plainBlue) << "four blues reach no recipe";
    ASSERT_TRUE(Rule()->moves.has_value());
    EXPECT_EQ(Rule()->moves->size(), 2u);

    // Target checking hides every hint before its checks.
    Rule()->StartRoutine(Rule()->SessionModes(PlayingMode::TargetChecking));
    // No frame is stepped after StartRoutine, so the sprites must go before the coroutine first
    // yields.
    EXPECT_NE(IconSprite(0, 3), kGreenRocket);
}

TEST_F(TapRuleHintsTest, TheBestGroupHintPlaysOnTheLargestGroupUntilTheBoardChanges) {
    Slot::dirty = true;
    StepFrames(1);
    Rule()->showTheBestHelper();
    ASSERT_EQ(Rule()->biggestmove.size(), 5u);
    EXPECT_TRUE(PlaysCanTap(0, 3));
    EXPECT_FALSE(PlaysCanTap(3, 3));
    Slot::dirty = true;
    StepFrames(1);
    EXPECT_TRUE(Rule()->biggestmove.empty());
    EXPECT_FALSE(PlaysCanTap(0, 3));
}

}  // namespace
}  // namespace playtest
