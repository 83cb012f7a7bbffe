/*
 * Gives two cells of a small board their own falling directions and checks the links set up from
 * them, then lets gravity run to see a chip follow one. Records must be filled before Setup, which
 * turns them into each slot's falling list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/FieldFixture.h"
#include "engine/Node.h"
#include "level/AntiGravitation.h"

using namespace fieldtest;

namespace {

std::vector<std::pair<Side, Slot*>> Falling(Slot* slot) { return {slot->falling.begin(), slot->falling.end()}; }

}  // namespace

using AntiGravitationTest = FieldTest;

TEST_F(AntiGravitationTest, EachCellFallsOnlyTowardsTheSidesItsRecordTurnsOn) {
    Build("LevelItem_201");
    auto* extension = engine::Node::Create("AntiGravitation")->AddComponent<AntiGravitation>();
    auto info = std::make_shared<LevelExtensionInfo>(extension);
    auto& middle = *info->Get(int2(1, 3), true);
    middle["Bottom"].Bool(true);
    middle["Left"].Bool(true);
    // A side switched off explicitly must give the same result as a side never mentioned: no link
    // upwards.
    middle["Top"].Bool(false);
    auto& top = *info->Get(int2(1, 4), true);
    top["Right"].Bool(true);
    extension->Setup(info);

    EXPECT_EQ(Falling(At(1, 3)), (std::vector<std::pair<Side, Slot*>>{{Side::Left, At(0, 3)}, {Side::Bottom, At(1, 1)}}))
        << "straight sides in the order Right, Top, Left, Bottom; down across the hole";
    EXPECT_EQ(Falling(At(1, 4)), (std::vector<std::pair<Side, Slot*>>{{Side::Right, At(2, 4)}}));
    EXPECT_TRUE(At(0, 0)->falling.Empty()) << "a cell without a record keeps no direction";

    // Chips stay put until gravity has begun, so the links are checked first on a still board.
    session.gravityBegun = true;
    SimpleChip* chip = ChipAt(1, 4);
    StepFrames(60);
    EXPECT_EQ(ChipAt(2, 4), chip) << "the chip went right, the one way its cell falls";
}
