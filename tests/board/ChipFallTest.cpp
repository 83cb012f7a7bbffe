/*
 * Follows one chip through its fall: the gravity pass that gives it a new cell, the flight that
 * closes the distance, and the landing. The cell changes at once while the node keeps its drawn
 * place, so the node's local position is the distance still to fly and zero means arrived. Session
 * flags, reserved cells and destruction are then used to hold, delay or stop that movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/FieldFixture.h"
#include "engine/Node.h"
#include "engine/Random.h"

using namespace fieldtest;

namespace {

// One simulated frame, used to work out expected speeds and distances.
constexpr float kDt = 1.0f / 60.0f;

// Level 201's red chip at (1, 4) above three free cells and the hole at (1, 2).
class ChipFall : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        Build("LevelItem_201");
        chip = ChipAt(1, 4);
        ASSERT_NE(chip, nullptr);
    }
    engine::Vec3 Offset() const { return chip->GetNode()->LocalPosition(); }
    // Frames until the chip rests, at most limit; the frames taken.
    int UntilRest(int limit = 200) {
        // A frame is stepped before the first check, so the result is at least 1. The value -1
        // means the chip never came to rest within the limit, which callers catch by expecting
        // more than 0.
        for (int i = 1; i <= limit; ++i) {
            StepFrames(1);
            if (!chip->falling && chip->velocity == 0 && Offset() == engine::Vec3::Zero()) return i;
        }
        return -1;
    }
    SimpleChip* chip = nullptr;
};

}  // namespace

TEST_F(ChipFall, NothingFallsBeforeGravityBegins) {
    StepFrames(5);
    EXPECT_EQ(ChipAt(1, 4), chip);
    EXPECT_EQ(chip->velocity, 0);
}

TEST_F(ChipFall, DropsThreeFreeCellsInOneGravityPassAndFliesTheWholeWay) {
    session.gravityBegun = true;
    EXPECT_TRUE(Slot::GravityReaction2(At(1, 4)));
    // The pass goes through the hole at row 2 and assigns the lowest free cell, not just the next
    // one down.
    EXPECT_EQ(ChipAt(1, 0), chip);
    EXPECT_EQ(At(1, 4)->chip(), nullptr);
    EXPECT_TRUE(chip->toLand);
    // The chip's cell is now four rows lower, so a local height of 4 x 0.77 = 3.08 keeps it at the
    // same place on screen.
    EXPECT_NEAR(Offset().y, 4 * project->slot_offset, 1e-4) << "still drawn where it was";
}

TEST_F(ChipFall, FirstFrameSpeedThenOneLandingAtTheBottom) {
    session.gravityBegun = true;
    StepFrames(1);
    EXPECT_EQ(ChipAt(1, 0), chip);
    EXPECT_TRUE(chip->prepareFalling);
    // A start speed of 4.5 plus one frame of acceleration at 32 gives about 5.03, and the chip
    // moves with that new speed in the same frame.
    EXPECT_FLOAT_EQ(chip->velocity, 4.5f + 32.0f * kDt);
    EXPECT_NEAR(Offset().y, 4 * 0.77f - chip->velocity * kDt, 1e-4);

    float fastest = 0;
    bool landedEarly = false;
    for (int i = 0; i < 200 && chip->velocity != 0; ++i) {
        // The speed is read before the step because it is back to zero after the frame that lands,
        // which would lose the final value.
        fastest = chip->velocity;
        // Losing the landing flag while still more than 0.5 above the cell would mean a landing
        // was reported on the way down.
        landedEarly = landedEarly || (!chip->toLand && Offset().y > 0.5f);
        StepFrames(1);
    }
    EXPECT_FALSE(landedEarly);
    EXPECT_EQ(Offset(), engine::Vec3::Zero());
    EXPECT_FALSE(chip->toLand);
    EXPECT_GT(fastest, 10.7f) << "accelerated over all four cells";
    EXPECT_LE(fastest, 27.0f);
    EXPECT_EQ(chip->animator->current_clip, std::optional<std::string>("Landing2"));
}

TEST_F(ChipFall, LandingClipFollowsTheSpeed) {
    struct Case {
        float speed;
        std::optional<std::string> clip;
    };
    // Speed 0.5 plays no clip, 5 the light one and 12 the heavy one. The clip is cleared and the
    // icon tilted before each case, so a leftover result cannot pass; the tilt must be undone even
    // when no clip plays.
    for (const Case& c : {Case{0.5f, std::nullopt}, Case{5, "Landing"}, Case{12, "Landing2"}}) {
        chip->animator->current_clip.reset();
        chip->_iconTransform->SetLocalEulerAngles({0, 0, 30});
        chip->OnLand(c.speed);
        EXPECT_EQ(chip->animator->current_clip, c.clip) << c.speed;
        EXPECT_EQ(chip->_iconTransform->LocalEulerAngles(), engine::Vec3::Zero());
    }
}

TEST_F(ChipFall, AReservedCellBelowHoldsTheChip) {
    session.gravityBegun = true;
    Slot::occupy(At(1, 3));
    StepFrames(10);
    EXPECT_EQ(ChipAt(1, 4), chip);
    EXPECT_EQ(chip->velocity, 0);
    Slot::release(At(1, 3));
    StepFrames(1);
    EXPECT_EQ(ChipAt(1, 0), chip);
}

TEST_F(ChipFall, AShuffleHoldsAChipInMidAirUntilItEnds) {
    session.gravityBegun = true;
    session.shuffle = true;
    // The gravity pass still hands the chip its new cell during a shuffle; what the shuffle holds
    // back is the flight, so the offset stays at 3.08.
    Slot::GravityReaction2(At(1, 4));
    StepFrames(10);
    EXPECT_NEAR(Offset().y, 4 * 0.77f, 1e-4);
    session.shuffle = false;
    StepFrames(1);
    EXPECT_LT(Offset().y, 4 * 0.77f);
}

TEST_F(ChipFall, OffAxisChipsSnapTheFarAxisAndGoDiagonalWhenBothAreFar) {
    session.gravityBegun = true;
    SimpleChip* low = ChipAt(1, 4);
    // Reserving the cell below keeps the chip in its own cell, so the only movement is the flight
    // back to its centre.
    Slot::occupy(At(1, 3));
    for (engine::Vec3 start : {engine::Vec3{0.3f, 0.05f, 0}, engine::Vec3{0.3f, 0.3f, 0}}) {
        low->GetNode()->SetLocalPosition(start);
        low->velocity = 0;
        StepFrames(1);
        engine::Vec3 moved = low->GetNode()->LocalPosition() - start;
        // One frame covers about 0.084 units. From (0.3, 0.3) it is split evenly, about 0.059 on
        // each axis; from (0.3, 0.05) nearly all of it goes to x.
        engine::Vec3 expected = (start.y > 0.1f ? engine::Vec3{-1, -1, 0} : engine::Vec3{-1, -0.05f, 0}).Normalized() *
                                ((4.5f + 32 * kDt) * kDt);
        EXPECT_NEAR(moved.x, expected.x, 1e-5) << start.y;
        EXPECT_NEAR(moved.y, expected.y, 1e-5) << start.y;
        EXPECT_GT(UntilRest(), 0);
        EXPECT_FALSE(chip->toLand) << "no gravity move, no landing to report";
    }
}

TEST_F(ChipFall, ADestroyedChipStopsWhereItIs) {
    session.gravityBegun = true;
    StepFrames(3);
    engine::Vec3 at = Offset();
    ASSERT_GT(at.y, 0);
    // The hit goes to the bottom cell, which already owns the chip although it is still drawn
    // higher up.
    EXPECT_GT(At(1, 0)->Hit(HitReason::Matching, nullptr), 0);
    StepFrames(1);
    EXPECT_EQ(Offset(), at);
    engine::Ref<SimpleChip> alive = chip;
    StepFrames(3);
    EXPECT_EQ(alive.Get(), nullptr) << "killed once its destruction ended";
}

TEST_F(ChipFall, AChipConsumedByACombinationGoesAfterThePullTime) {
    chip->combinating = true;
    engine::Ref<SimpleChip> alive = chip;
    At(1, 4)->Hit(HitReason::Matching, nullptr);
    // 18 frames are 0.3 s and the chip must still be there; the 6 after them bring it to 0.4 s,
    // when it must be gone.
    StepFrames(18);
    EXPECT_TRUE(alive && alive->IsRegistered());
    StepFrames(6);
    EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(ChipFall, PlainChipsWithoutAColourPickFromTheSessionsColours) {
    session.mask = {ItemColor::Blue, ItemColor::Green};
    int blue = 0;
    for (int i = 0; i < 400; ++i) {
        chip->OnSetup(At(1, 4));
        ASSERT_TRUE(chip->color() == ItemColor::Blue || chip->color() == ItemColor::Green);
        blue += chip->color() == ItemColor::Blue;
    }
    // For 400 even picks the standard deviation is 10, so the margin of 40 is four deviations
    // wide.
    EXPECT_NEAR(blue, 200, 40);
    session.mask.clear();
    chip->OnSetup(At(1, 4));
    EXPECT_EQ(chip->color(), ItemColor::Red);
}
