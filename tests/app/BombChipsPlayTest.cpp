/*
 * Plays a 7 x 7 level whose file already holds a rocket and a bomb, to check what they hit and how
 * they are drawn. RocketAndBombLevel builds the level, and both tests enter it through the
 * fixture. The first test steps the engine by fixed frames and reads the play record after each
 * blast; the second reads sorting layers and orders without setting anything off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/PlayFixture.h"
#include "board/Slot.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "pieces/BombChipFixture.h"
#include "pieces/BombChips.h"

namespace playtest {
namespace {

using Vexmor::GameCore::GrayBomb;
using Vexmor::GameCore::HitReason;
using Vexmor::GameCore::HorVCrossGrayBomb;
using Vexmor::GameCore::Slot;

// The shipped rocket and bomb placed by a level file: the rocket (direction 1, along its row) at
// (1, 3), the bomb at (5, 5) of a 7 x 7 board.
Json RocketAndBombLevel() {
    Json level =
        FixedLevel({"RGBYRGB", "GBYRGBY", "BYRGBYR", "YRGBYRG", "RGBYRGB", "GBYRGBY", "BYRGBYR"}, 4, 20);
    // The first content entry of the two slots is overwritten, so the special piece replaces the
    // plain chip there and does not lie on top of it.
    for (auto& slot : level["slots"]) {
        const std::string at = slot["position"];
        auto& chip = slot["content"][0];
        if (at == "(1, 3)")
            chip = {{"name", "HorVGrayBomb"},
                    {"elementId", 11},
                    {"type", "Chip"},
                    {"modifier", ""},
                    {"layer", 1},
                    {"parameters", Json::array({{{"name", "direction"},
                                                 {"Float", 0},
                                                 {"ItemColor", "Unknown"},
                                                 {"Coordinate", "(0, 0)"},
                                                 {"Text", ""},
                                                 {"Direction", 1}}})}};
        if (at == "(5, 5)")
            chip = {{"name", "GrayBomb"}, {"elementId", 12}, {"type", "Chip"},
                    {"modifier", ""},     {"layer", 1},      {"parameters", Json::array()}};
    }
    return level;
}

TEST_F(PlayTest, AShippedRocketAndBombGoOffWithinTheMoveAndThePlayRecordCountsTheirCells) {
    ASSERT_TRUE(EnterDesign(RocketAndBombLevel()));
    ASSERT_TRUE(StepUntilWait());
    auto* rocket = dynamic_cast<HorVCrossGrayBomb*>(Slot::HasSlot(1, 3)->chip());
    ASSERT_NE(rocket, nullptr) << "the level file places the rocket";
    EXPECT_TRUE(rocket->horizontal());
    ASSERT_NE(dynamic_cast<GrayBomb*>(Slot::HasSlot(5, 5)->chip()), nullptr);
    const int score = Session()->score;

    // The rocket is set off by a hit, as a match would do it, while the bomb further down is
    // exploded directly.
    Slot::HasSlot(1, 3)->HitAndScore(HitReason::Matching, nullptr);
    for (int i = 0; i < 4; ++i) GetEngine().Step(1.0 / 60.0);
    for (int i = 0; i < 16; ++i) GetEngine().Step(1.0 / 60.0);
    // Row 3 has seven cells; less the rocket's own, six are left to count.
    EXPECT_EQ(Rule()->bIMatch.TotalBoostEffect, 6) << "the six other cells of its row";

    for (int i = 0; i < 30; ++i) GetEngine().Step(1.0 / 60.0);
    Slot::HasSlot(5, 5)->chip()->GetComponent<GrayBomb>()->Explode();
    for (int i = 0; i < 4; ++i) GetEngine().Step(1.0 / 60.0);
    // The counter runs on over the whole play, so the bomb adds to the rocket's six. Around (5, 5)
    // the cells 4 to 6 both ways are all on the board: 3 x 3 less the bomb itself is 8, making 14.
    EXPECT_EQ(Rule()->bIMatch.TotalBoostEffect, 6 + 8) << "and the bomb's eight neighbours";
    for (int i = 0; i < 60; ++i) GetEngine().Step(1.0 / 60.0);
    // A locker left behind would mean that a blast had not released its hold on gravity.
    EXPECT_TRUE(Vexmor::GameCore::ISlotContent::gravityLockers.empty());
    EXPECT_GT(Session()->score, score);
}

TEST_F(PlayTest, ShippedSpecialChipsDrawOnTheChipsSortingLayerAboveTheirRow) {
    ASSERT_TRUE(EnterDesign(WithSpecials(RocketAndBombLevel(), {{"DiscoBomb", 3, 1, "Red"}})));
    const int chips = engine::SortingLayers::IdOf("Chips");
    ASSERT_NE(chips, 0);
    struct Case {
        int x, y;
        int step;  // order added per renderer in tree order
    };
    // With step 0 all renderers of a chip share one order; with step 1 each gets the next number
    // in tree order.
    for (const Case c : {Case{5, 5, 0}, Case{1, 3, 0}, Case{3, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        engine::Node* chip = Slot::HasSlot(c.x, c.y)->chip()->GetNode();
        const auto sprites = chip->GetComponentsInChildren<engine::SpriteRenderer>(true);
        // Without this the loop below would pass for a chip that has no sprites at all.
        ASSERT_FALSE(sprites.empty());
        for (size_t i = 0; i < sprites.size(); ++i) {
            EXPECT_EQ(sprites[i]->sortingLayer, chips);
            // The base order grows by 30 per row: the bomb at y = 5 gives 180, the rocket at y = 3
            // gives 120, and the disco bomb at y = 1 gives 60, 61, 62 and so on.
            EXPECT_EQ(sprites[i]->sortingOrder, c.y * 30 + 30 + c.step * static_cast<int>(i));
        }
    }
    engine::Node* flame = Slot::HasSlot(5, 5)->chip()->GetNode()->Find("Icon/GrayBombFlame-FX");
    ASSERT_NE(flame, nullptr);
    auto* spark = flame->GetComponentInChildren<engine::ParticleSystem>(false);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->sortingLayer, chips);
    // 5 * 30 + 94 is 244, which is 64 above the 180 of the bomb's own sprites, so the spark draws
    // over them.
    EXPECT_EQ(spark->sortingOrder, 5 * 30 + 94);
    EXPECT_EQ(Slot::HasSlot(0, 0)->chip()->GetNode()->GetComponentInChildren<engine::SpriteRenderer>(true)->sortingLayer,
              engine::SortingLayers::IdOf("Default"))
        << "plain chips keep their template's layer";
}

}  // namespace
}  // namespace playtest
