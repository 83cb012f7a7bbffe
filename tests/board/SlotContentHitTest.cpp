/*
 * Tests what a hit does to board content, from the value Hit returns and the score it adds to the
 * frames in which the content leaves its slot. Hit does the immediate part: it marks doomed
 * content and adds the score after the prepare event. StepFrames then runs the destruction, which
 * locks gravity, fires the destroyed event and empties the slot. The last tests send the hit
 * through a Slot, which picks the content that takes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/Log.h"

using namespace boardtest;

using BoardHit = BoardTest;

TEST_F(BoardHit, ThreeLayersLoseOneLayerPerHitThenDestroy) {
    Rect(1, 1);
    auto* block = Put<DestroyableBlock>(At(0, 0));
    std::vector<ISlotContent*> prepared;
    Project::onSlotContentPrepareToDestroy.AddListener([&](ISlotContent* c) { prepared.push_back(c); });

    // A hit that only strips a layer returns 2 and neither scores nor fires the prepare event. The
    // recorded changes are the layers left, 3 to 2 and then 2 to 1.
    EXPECT_EQ(block->Hit(HitReason::Matching, nullptr, false), 2);
    EXPECT_EQ(block->Hit(HitReason::Matching, nullptr, false), 2);
    EXPECT_EQ(block->changes, (std::vector<int>{2, 1}));
    EXPECT_TRUE(prepared.empty());
    EXPECT_EQ(session.score, 0);

    EXPECT_EQ(block->Hit(HitReason::Matching, nullptr, false), 5);
    EXPECT_EQ(prepared, (std::vector<ISlotContent*>{block}));
    EXPECT_EQ(session.score, 10);
    EXPECT_TRUE(block->willbeDestroyed);
    EXPECT_TRUE(block->destroying()) << "the first step runs inside Hit";
}

TEST_F(BoardHit, LayeredContentThatCannotBeDestroyedKeepsScoringAtZero) {
    Rect(1, 1);
    auto* block = Put<LayeredBlock>(At(0, 0));
    int fired = 0;
    Project::onSlotContentPrepareToDestroy.AddListener([&](ISlotContent*) { ++fired; });
    // Two hits use up the layers without scoring. The three that follow return 0, yet each fires
    // the event and adds 10, which gives the 30 below.
    for (int i = 0; i < 2; ++i) block->Hit(HitReason::Matching, nullptr, false);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(block->Hit(HitReason::Matching, nullptr, false), 0);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(session.score, 30);
    EXPECT_EQ(At(0, 0)->block(), block);
    EXPECT_FALSE(block->destroying());
}

TEST_F(BoardHit, ScoreByReason) {
    struct Case {
        HitReason reason;
        int score;
    };
    const Case cases[] = {{HitReason::Matching, 10},  {HitReason::Booster, 30},  {HitReason::BombExplosion, 30},
                          {HitReason::Reaction, 10},  {HitReason::LightGroup, 10}, {HitReason::Unknown, 10}};
    Rect(1, 1);
    for (const auto& c : cases) {
        session.score = 0;
        // Every case needs a fresh chip, because one that is already doomed ignores further hits.
        auto* chip = Put<TestChip>(At(0, 0));
        chip->Hit(c.reason, nullptr, false);
        EXPECT_EQ(session.score, c.score) << static_cast<int>(c.reason);
        EXPECT_EQ(chip->hitReason, c.reason);
        At(0, 0)->setChip(nullptr);
    }
}

TEST_F(BoardHit, PrepareEventComesBeforeTheScore) {
    Rect(1, 1);
    auto* chip = Put<TestChip>(At(0, 0));
    // Starting at -1 tells a listener that never ran from one that saw a score of 0.
    int scoreSeen = -1;
    Project::onSlotContentPrepareToDestroy.AddListener([&](ISlotContent*) { scoreSeen = session.score; });
    chip->Hit(HitReason::Matching, nullptr, false);
    EXPECT_EQ(scoreSeen, 0);
    EXPECT_EQ(session.score, 10);
}

TEST_F(BoardHit, SecondHitInTheSameFrameAndHitsOffTheBoardGiveNothing) {
    Rect(2, 1);
    auto* chip = Put<TestChip>(At(0, 0));
    EXPECT_EQ(chip->Hit(HitReason::Matching, nullptr, false), 7);
    // No frame is stepped between the two hits, so the chip is still there but already doomed.
    EXPECT_EQ(chip->Hit(HitReason::Matching, nullptr, false), 0);
    EXPECT_EQ(session.score, 10);

    At(1, 0)->isActiveSlot = false;
    auto* outside = Put<TestChip>(At(1, 0));
    EXPECT_EQ(outside->Hit(HitReason::Matching, nullptr, false), 0);
    EXPECT_FALSE(outside->willbeDestroyed);
    EXPECT_EQ(session.score, 10);
}

TEST_F(BoardHit, DestructionHoldsGravityUntilItsOwnRoutineEnds) {
    Rect(1, 1);
    Slot* slot = At(0, 0);
    auto* chip = Put<TestChip>(slot);
    // A routine of several frames leaves time to see the lock held after one step and gone after
    // eight more.
    chip->destroyFrames = 3;
    int crushes = 0, destroyed = 0;
    Project::onChipCrush.AddListener([&] { ++crushes; });
    Project::onSlotContentDestroyed.AddListener([&](ISlotContent*) { ++destroyed; });
    // This reference shows whether the node was released, without touching the chip after its
    // destruction.
    engine::Ref<engine::Node> node(chip->GetNode());

    chip->Hit(HitReason::Matching, nullptr, false);
    EXPECT_EQ(crushes, 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_FALSE(ISlotContent::IsGravityLocked(chip)) << "joins a frame after the hit";

    StepFrames(1);
    EXPECT_TRUE(ISlotContent::IsGravityLocked(chip));
    EXPECT_EQ(destroyed, 1);
    // The destroyed event fires while the chip still sits in its slot, so listeners can't assume
    // the slot is empty.
    EXPECT_EQ(slot->chip(), chip);

    StepFrames(8);
    EXPECT_TRUE(ISlotContent::gravityLockers.empty());
    EXPECT_EQ(slot->chip(), nullptr);
    // Only the pointer value is compared here; the chip itself is not read.
    EXPECT_EQ(std::count(ILiveContent::all.begin(), ILiveContent::all.end(), chip), 0);
    EXPECT_FALSE(node) << "handed back to the cache";
}

TEST_F(BoardHit, ListenerErrorIsLoggedAndTheContentStillGoes) {
    Rect(1, 1);
    auto* chip = Put<TestChip>(At(0, 0));
    // The exception is thrown in the middle of the destruction, so the slot and the gravity lock
    // are cleared only if the routine carries on after it.
    Project::onSlotContentDestroyed.AddListener([](ISlotContent*) { throw std::runtime_error("listener broke"); });
    chip->Hit(HitReason::Matching, nullptr, false);
    StepFrames(8);
    EXPECT_TRUE(log_->ContainsSubstring("listener broke"));
    EXPECT_EQ(At(0, 0)->chip(), nullptr);
    EXPECT_TRUE(ISlotContent::gravityLockers.empty());
}

TEST_F(BoardHit, KilledContentIsCleanlyResetForTheNextUse) {
    Rect(1, 1);
    auto* chip = Put<TestChip>(At(0, 0));
    // These flags are raised by hand so that finding them false after Kill proves a reset.
    chip->otherMoving = true;
    chip->combinating = true;
    chip->toLand = true;
    chip->Hit(HitReason::Booster, nullptr, false);
    StepFrames(1);
    // Without a held lock the later check that Kill releases it would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(ISlotContent::IsGravityLocked(chip));
    chip->Kill();
    EXPECT_FALSE(chip->willbeDestroyed);
    EXPECT_FALSE(chip->otherMoving);
    EXPECT_FALSE(chip->combinating);
    EXPECT_FALSE(chip->destroying());
    EXPECT_FALSE(chip->toLand);
    EXPECT_EQ(chip->hitReason, HitReason::Unknown);
    EXPECT_FALSE(ISlotContent::IsGravityLocked(chip));
    EXPECT_FALSE(chip->IsRegistered());
}

TEST_F(BoardHit, AnimationNamesOfAPlainColouredChip) {
    Rect(1, 1);
    auto* chip = Put<TestChip>(At(0, 0));
    // The comparison covers order and repeats, and "Pressed" is expected twice.
    EXPECT_EQ(chip->GetAnimationNames(), (std::vector<std::string>{"Awake", "Pressed", "Landing", "Landing2",
                                                                   "Flashing", "Destroying", "Unpress", "Press",
                                                                   "Pressed"}));
}

TEST_F(BoardHit, SlotRoutesTheHit) {
    Rect(2, 2);
    // Cage alone, then nothing while it is doomed.
    auto* caged = Put<TestChip>(At(0, 0));
    auto* cage = Put<TestCage>(At(0, 0));
    // The return values tell who took the hit: 4 is the cage and 7 a chip. A doomed cage still
    // shields the chip, so the second hit gives 0.
    EXPECT_EQ(At(0, 0)->Hit(HitReason::Matching, nullptr), 4);
    EXPECT_EQ(At(0, 0)->Hit(HitReason::Matching, nullptr), 0);
    EXPECT_FALSE(caged->willbeDestroyed);
    StepFrames(4);
    EXPECT_EQ(At(0, 0)->cage(), nullptr);
    (void)cage;
    EXPECT_EQ(At(0, 0)->Hit(HitReason::Matching, nullptr), 7) << "the chip under it is free again";

    // Block alone.
    auto* block = Put<LayeredBlock>(At(1, 0));
    auto* modifier = Put<TestModifier>(At(1, 0));
    // The block takes the hit alone, losing one layer for 2, and the modifier in the same slot is
    // not reached.
    EXPECT_EQ(At(1, 0)->Hit(HitReason::Matching, nullptr), 2);
    EXPECT_EQ(block->changes.size(), 1u);
    EXPECT_EQ(modifier->hits, 0);

    // Modifiers and chip summed.
    auto* chip = Put<TestChip>(At(0, 1));
    auto* m1 = Put<TestModifier>(At(0, 1));
    auto* m2 = Put<TestModifier>(At(0, 1));
    // With no cage or block in the slot, both modifiers and the chip are hit and their results add
    // up to 9.
    EXPECT_EQ(At(0, 1)->Hit(HitReason::BombExplosion, nullptr), 1 + 1 + 7);
    EXPECT_EQ(m1->hits + m2->hits, 2);
    EXPECT_TRUE(chip->willbeDestroyed);
    // Three pieces answered the explosion, but the effect is counted once.
    EXPECT_EQ(session.boostEffects, 1);
}

TEST_F(BoardHit, ColonisedCellHitsTheOwnerContentOnce) {
    Rect(2, 2);
    auto* big = Put<BigChip>(At(0, 1));
    // The other three cells point to the slot at (0, 1), so the chip covers the whole two by two
    // board.
    At(1, 1)->setColonizer(At(0, 1));
    At(0, 0)->setColonizer(At(0, 1));
    At(1, 0)->setColonizer(At(0, 1));
    EXPECT_EQ(At(1, 0)->chip(), big);
    EXPECT_EQ(At(1, 0)->Hit(HitReason::Matching, nullptr), 7);
    // This cell leads to the same chip, doomed by the hit before, so it returns 0 and the score
    // stays at 10.
    EXPECT_EQ(At(0, 0)->Hit(HitReason::Matching, nullptr), 0);
    EXPECT_EQ(session.score, 10);
}
