/*
 * Checks board slots on small grids built by the board fixture: neighbour lookup, reservations,
 * list order and falling content. A gravity test puts content on a slot, calls
 * Slot::GravityReaction2 for that slot, and reads the returned bool together with the slots'
 * contents to see whether and how far it moved. Reservations and Slot::dirty are static on Slot,
 * and the session flags are shared by the whole board, so a test sets them before the call that
 * depends on them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardFixture.h"
#include "engine/Random.h"

using namespace boardtest;

using SlotNeighbours = BoardTest;
using Gravity = BoardTest;

TEST_F(SlotNeighbours, NeighboursBySide) {
    Rect(3, 3);
    Slot* centre = At(1, 1);
    struct Case {
        Side side;
        int2 at;
    };
    const Case cases[] = {{Side::Right, {2, 1}},    {Side::TopRight, {2, 2}},   {Side::Top, {1, 2}},
                          {Side::TopLeft, {0, 2}},  {Side::Left, {0, 1}},       {Side::BottomLeft, {0, 0}},
                          {Side::Bottom, {1, 0}},   {Side::BottomRight, {2, 0}}};
    for (const auto& c : cases) EXPECT_EQ((*centre)[c.side], At(c.at.x, c.at.y)) << static_cast<int>(c.side);
    EXPECT_EQ((*centre)[Side::Null], nullptr);
    // One entry more than the eight sides checked above.
    EXPECT_EQ(centre->nearSlot.Size(), 9u);

    Slot* edge = At(0, 1);
    for (Side side : {Side::Left, Side::TopLeft, Side::BottomLeft}) EXPECT_EQ((*edge)[side], nullptr);
    EXPECT_EQ(Slot::HasSlot(5, 5), nullptr);
}

TEST_F(SlotNeighbours, FallingTargetCrossesHolesAndIsNullAtTheEdge) {
    // Cell (0, 1) is missing, so (0, 2) falls across the gap to (0, 0). Column 1 holds nothing
    // below (1, 3), yet its Bottom entry exists with a null target, which is why Find can be
    // dereferenced.
    Grid({{0, 0}, {0, 2}, {0, 3}, {1, 3}});
    EXPECT_EQ(*At(0, 2)->falling.Find(Side::Bottom), At(0, 0));
    EXPECT_EQ(*At(0, 3)->falling.Find(Side::Bottom), At(0, 2));
    EXPECT_EQ(*At(1, 3)->falling.Find(Side::Bottom), nullptr);
    EXPECT_EQ(*At(0, 0)->falling.Find(Side::Bottom), nullptr);
}

TEST_F(SlotNeighbours, InitializeAllDropsWeakReservationsOnly) {
    // Both reservations are made by coordinates before Rect builds the slots. Building drops the
    // weak one, while the forced one stays until its key is released.
    Slot::occupy(int2(0, 0));
    Slot::forceOccupy("bomb", int2(1, 0));
    Rect(2, 1);
    EXPECT_FALSE(Slot::IsWeakOccupied(At(0, 0)));
    EXPECT_TRUE(Slot::IsForceOccupy(At(1, 0)));
    Slot::release("bomb");
    EXPECT_FALSE(Slot::IsOccupied(At(1, 0)));
}

TEST_F(SlotNeighbours, OrderAndDisorder) {
    Grid({{0, 0}, {1, 2}, {0, 2}});
    std::vector<Slot*> list{At(0, 0), At(1, 2), At(0, 2)};
    Slot::OrderSlot(list);
    // Higher rows come first, and within a row the order is left to right.
    EXPECT_EQ(list, (std::vector<Slot*>{At(0, 2), At(1, 2), At(0, 0)}));

    std::vector<Slot*> two{At(0, 0), At(1, 2)};
    // Repeated so that a result that varied between calls would show; a list of two comes back in
    // the order given.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Slot::DisruptTheOrder(two), (std::vector<Slot*>{At(0, 0), At(1, 2)}));
}

TEST_F(SlotNeighbours, BlockThatCannotHoldAChipDropsIt) {
    Rect(1, 1);
    auto* chip = Put<TestChip>(At(0, 0));
    // Cleared after the chip is placed, so that the flag seen at the end can only come from
    // placing the block.
    Slot::dirty = false;
    auto* block = Put<LayeredBlock>(At(0, 0));
    EXPECT_EQ(At(0, 0)->chip(), nullptr);
    EXPECT_EQ(chip->slot.Get(), nullptr);
    EXPECT_EQ(At(0, 0)->GetCurrentContent(), block);
    EXPECT_TRUE(Slot::dirty);
}

TEST_F(Gravity, ChipFallsThroughEveryFreeSlotInOneStep) {
    Rect(1, 4);
    auto* chip = Put<TestChip>(At(0, 3));
    EXPECT_TRUE(Slot::GravityReaction2(At(0, 3)));
    EXPECT_EQ(At(0, 0)->chip(), chip);
    EXPECT_EQ(At(0, 3)->chip(), nullptr);
    EXPECT_EQ(chip->slot.Get(), At(0, 0));
    EXPECT_TRUE(chip->toLand);
    EXPECT_EQ(chip->GetNode()->Parent(), At(0, 0)->GetNode());
    // The chip is already a child of the bottom slot, but its world position stays three units up,
    // where it started.
    EXPECT_EQ(chip->GetNode()->Position(), (engine::Vec3{0, 3, 0})) << "keeps its place on screen";
}

TEST_F(Gravity, StopsAboveAnOccupiedSlot) {
    Rect(1, 4);
    auto* low = Put<TestChip>(At(0, 1));
    auto* high = Put<TestChip>(At(0, 3));
    EXPECT_TRUE(Slot::GravityReaction2(At(0, 3)));
    EXPECT_EQ(At(0, 2)->chip(), high);
    EXPECT_EQ(At(0, 1)->chip(), low);
}

TEST_F(Gravity, ReservedPickHoldsTheChipBack) {
    Rect(1, 3);
    auto* chip = Put<TestChip>(At(0, 2));
    // An ordinary reservation on the next cell down stops the move altogether, while a forced one
    // further down only acts as a floor.
    Slot::occupy(At(0, 1));
    EXPECT_FALSE(Slot::GravityReaction2(At(0, 2)));
    EXPECT_EQ(At(0, 2)->chip(), chip);
    Slot::release(At(0, 1));
    Slot::forceOccupy("lock", At(0, 0));
    EXPECT_TRUE(Slot::GravityReaction2(At(0, 2)));
    EXPECT_EQ(At(0, 1)->chip(), chip) << "stops above the force-reserved cell";
}

TEST_F(Gravity, ReservedPickBlocksEvenWhenAnotherTargetIsFree) {
    Rect(2, 2);
    auto* chip = Put<TestChip>(At(1, 1));
    // Gives the slot a second way to fall, so that it has a free target at (0, 1) besides the
    // reserved one below.
    At(1, 1)->falling.Set(Side::Left, At(0, 1));
    At(1, 1)->CulculateFallingSlot();
    Slot::occupy(At(1, 0));
    int held = 0, left = 0;
    for (int i = 0; i < 40; ++i) {
        // Fixed seeds from 1 to 40 make the random picks repeatable. Both outcomes have to turn
        // up: the reserved target picked and the chip held, or the free one picked and the chip
        // gone.
        engine::Random::Seed(static_cast<uint32_t>(i + 1));
        if (!Slot::GravityReaction2(At(1, 1))) {
            ++held;
            continue;
        }
        ++left;
        EXPECT_EQ(At(0, 0)->chip(), chip) << "from (0, 1) it goes on down";
        // Puts the chip back so that the next seed starts from the same position.
        At(1, 1)->setChip(chip);
    }
    EXPECT_GT(held, 0);
    EXPECT_GT(left, 0);
}

TEST_F(Gravity, NothingMovesWithoutPlayOrFallingDirections) {
    Rect(1, 2);
    auto* chip = Put<TestChip>(At(0, 1));
    // Each condition is switched off alone and restored before the next, so every refusal has a
    // single cause.
    session.gravityBegun = false;
    EXPECT_FALSE(Slot::GravityReaction2(At(0, 1)));
    session.gravityBegun = true;
    session.playing = false;
    EXPECT_FALSE(Slot::GravityReaction2(At(0, 1)));
    session.playing = true;
    At(0, 1)->falling.Clear();
    EXPECT_FALSE(Slot::GravityReaction2(At(0, 1)));
    At(0, 1)->falling.Set(Side::Bottom, At(0, 0));
    At(0, 1)->gravity = false;
    EXPECT_FALSE(Slot::GravityReaction2(At(0, 1)));
    EXPECT_EQ(At(0, 1)->chip(), chip);
}

TEST_F(Gravity, BigContentFallsOneRowPerLoopAndNeedsBothCellsFree) {
    Rect(2, 4);
    auto* big = Put<BigChip>(At(0, 3));
    // The big chip covers two by two cells. The slot holding it is the top-left one, and the other
    // three name that slot as their colonizer.
    At(1, 3)->setColonizer(At(0, 3));
    At(0, 2)->setColonizer(At(0, 3));
    At(1, 2)->setColonizer(At(0, 3));
    auto* blocker = Put<TestChip>(At(1, 0));
    EXPECT_TRUE(Slot::GravityReaction2(At(0, 3)));
    EXPECT_EQ(At(0, 2)->chip(), big) << "one row down, then the right cell below is taken";
    EXPECT_EQ(At(0, 3)->chip(), nullptr);
    // After one row the holder is (0, 2) and the three colonized cells have moved down with it,
    // which frees (1, 3). The next row would need both (0, 0) and (1, 0), and the latter is taken.
    EXPECT_EQ(At(1, 1)->Colonizer(), At(0, 2));
    EXPECT_EQ(At(0, 1)->Colonizer(), At(0, 2));
    EXPECT_EQ(At(1, 2)->Colonizer(), At(0, 2));
    EXPECT_EQ(At(1, 3)->Colonizer(), nullptr);

    At(1, 0)->setChip(nullptr);
    (void)blocker;
    EXPECT_TRUE(Slot::GravityReaction2(At(0, 2)));
    EXPECT_EQ(At(0, 1)->chip(), big);
    EXPECT_FALSE(Slot::GravityReaction2(At(0, 1))) << "bottom two rows";
}
