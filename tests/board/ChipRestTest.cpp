/*
 * Checks that a chip at rest stays quiet until something disturbs it, and then reliably moves
 * again. The tables give each case a column of its own on one board, let the chips rest for ten
 * frames, and then disturb one column after another. A raised prepareFalling flag asks for a fresh
 * check and must be cleared once answered, whether or not the chip could move.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "board/BoardFixture.h"
#include "engine/Node.h"

using namespace boardtest;

namespace {

// Counts the landings reported at speed zero, meaning those of a chip that did not fall, and
// passes each landing on to the base class.
class RestingChip final : public TestChip {
public:
    bool ingredient = false;
    int restingLandings = 0;
    bool isIngredient() const override { return ingredient; }
    void OnLand(float velocity) override {
        if (velocity == 0) ++restingLandings;
        TestChip::OnLand(velocity);
    }
};

using ChipRest = BoardTest;

TEST_F(ChipRest, OnlyAnIngredientAtRestReportsALandingEveryFrame) {
    Rect(2, 1);
    auto* plain = Put<RestingChip>(At(0, 0));
    auto* ingredient = Put<RestingChip>(At(1, 0));
    ingredient->ingredient = true;
    StepFrames(5);
    // One report per frame for five frames; the plain chip beside it gives none.
    EXPECT_EQ(ingredient->restingLandings, 5);
    EXPECT_EQ(plain->restingLandings, 0);
}

// A chip that has rested on top of another for a while falls once its cell below frees up, however
// that happens, and only the chip above that cell does.
TEST_F(ChipRest, ARestingChipFallsOnceTheCellBelowFrees) {
    struct Case {
        const char* how;
        // Plain function pointers are enough, as the lambdas capture nothing and get the cell as
        // an argument.
        void (*free)(Slot* below);
    };
    const Case cases[] = {
        {"chip taken off", [](Slot* below) { below->setChip(nullptr); }},
        {"chip node destroyed", [](Slot* below) { engine::Node::Destroy(below->chip()->GetNode()); }},
        {"block taken off", [](Slot* below) { below->setBlock(nullptr); }},
    };
    const int columns = static_cast<int>(std::size(cases));
    Rect(columns, 2);
    std::vector<TestChip*> tops;
    for (int x = 0; x < columns; ++x) {
        // The third case takes a block away, so its column needs a block at the bottom instead of
        // a chip.
        if (x == 2)
            Put<DestroyableBlock>(At(x, 0));
        else
            Put<TestChip>(At(x, 0));
        tops.push_back(Put<TestChip>(At(x, 1)));
    }
    StepFrames(10);
    for (int x = 0; x < columns; ++x) {
        SCOPED_TRACE(cases[x].how);
        cases[x].free(At(x, 0));
        StepFrames(2);
        for (int other = 0; other < columns; ++other) {
            // Columns are freed from left to right without a reset, so after step x the columns up
            // to x have fallen and those to the right must be untouched. After x = 0, for example,
            // columns 1 and 2 still have their chips in row 1.
            const bool fell = other <= x;
            EXPECT_EQ(At(other, fell ? 0 : 1)->chip(), tops[static_cast<size_t>(other)]) << other;
        }
    }
}

// A chip left at rest long enough stops checking every frame; whatever disturbs it afterwards gets
// it going again. Each column holds a chip resting on another, with a free cell on top.
TEST_F(ChipRest, ARestedChipGoesOnWhenDisturbed) {
    struct Case {
        const char* how;
        void (*disturb)(Slot* top, TestChip* upper, TestChip* lower);
        // Row 0 where the cell below becomes free, and row 1 where the lower chip stays in place.
        int upperEndsAt;  // the row the upper chip comes to rest in
    };
    const Case cases[] = {
        {"shuffled to the free cell above",
         [](Slot* top, TestChip* upper, TestChip*) { top->setChip(upper); }, 1},
        {"shuffled with the chip below",
         [](Slot*, TestChip* upper, TestChip* lower) {
             // Both cells are noted before either chip is detached, since the chips are what lead
             // to them. The two then go back in swapped order, which leaves the upper chip in row
             // 0.
             Slot* high = upper->slot.Get();
             Slot* low = lower->slot.Get();
             upper->ParentRemove();
             lower->ParentRemove();
             low->setChip(upper);
             high->setChip(lower);
         },
         0},
        {"the chip below destroyed",
         [](Slot*, TestChip*, TestChip* lower) { lower->Hit(HitReason::Matching, nullptr, false); }, 0},
        {"asked for a fresh check", [](Slot*, TestChip* upper, TestChip*) { upper->prepareFalling = true; },
         1},
    };
    const int columns = static_cast<int>(std::size(cases));
    Rect(columns, 3);
    std::vector<TestChip*> lowers, uppers;
    for (int x = 0; x < columns; ++x) {
        lowers.push_back(Put<TestChip>(At(x, 0)));
        uppers.push_back(Put<TestChip>(At(x, 1)));
    }
    StepFrames(10);
    for (int x = 0; x < columns; ++x) {
        SCOPED_TRACE(cases[x].how);
        const auto i = static_cast<size_t>(x);
        cases[x].disturb(At(x, 2), uppers[i], lowers[i]);
        // One second is enough for the flight to finish, so the checks see the final state and not
        // a chip on its way.
        StepFrames(60);
        EXPECT_FALSE(uppers[i]->prepareFalling);
        EXPECT_EQ(At(x, cases[x].upperEndsAt)->chip(), uppers[i]);
        EXPECT_EQ(uppers[i]->GetNode()->LocalPosition(), engine::Vec3::Zero());
        // In the first case the chip was put into this top cell and must have dropped out of it
        // again.
        EXPECT_EQ(At(x, 2)->chip(), nullptr);
    }
}

// A chip that may not move still answers a request for a fresh check, and falls once it may.
TEST_F(ChipRest, AHeldChipFallsOnceLetGo) {
    struct Case {
        const char* how;
        // Called with true to hold the chip and with false to let it go. The first two cases
        // change the shared session and so hold the whole board, which is why each column is
        // released before the next one begins.
        void (*hold)(FakeSession& session, TestChip* chip, bool held);
    };
    const Case cases[] = {
        {"gravity not begun", [](FakeSession& s, TestChip*, bool held) { s.gravityBegun = !held; }},
        {"not playing", [](FakeSession& s, TestChip*, bool held) { s.playing = !held; }},
        {"moved by an effect", [](FakeSession&, TestChip* chip, bool held) { chip->otherMoving = held; }},
    };
    const int columns = static_cast<int>(std::size(cases));
    Rect(columns, 2);
    std::vector<TestChip*> uppers;
    for (int x = 0; x < columns; ++x) {
        Put<TestChip>(At(x, 0));
        uppers.push_back(Put<TestChip>(At(x, 1)));
    }
    StepFrames(10);
    for (int x = 0; x < columns; ++x) {
        SCOPED_TRACE(cases[x].how);
        TestChip* upper = uppers[static_cast<size_t>(x)];
        cases[x].hold(session, upper, true);
        StepFrames(10);
        // The cell below is emptied while the chip is held, so when it is let go there is
        // somewhere to fall.
        At(x, 0)->chip()->ParentRemove();
        StepFrames(2);
        // The request is made while movement is forbidden. It must be used up without moving the
        // chip, and that must not stop the chip from falling after the release.
        upper->prepareFalling = true;
        StepFrames(10);
        EXPECT_FALSE(upper->prepareFalling);
        EXPECT_EQ(At(x, 1)->chip(), upper);
        cases[x].hold(session, upper, false);
        StepFrames(60);
        EXPECT_EQ(At(x, 0)->chip(), upper);
        EXPECT_EQ(upper->GetNode()->LocalPosition(), engine::Vec3::Zero());
    }
}

TEST_F(ChipRest, ARestingChipMovedOffItsCellFliesBack) {
    Rect(1, 1);
    auto* chip = Put<TestChip>(At(0, 0));
    StepFrames(10);
    // Only the node is moved; the cell still owns the chip. Being off centre must be enough to
    // wake a rested chip.
    chip->GetNode()->SetLocalPosition({0, 0.5f, 0});
    StepFrames(30);
    EXPECT_EQ(chip->GetNode()->LocalPosition(), engine::Vec3::Zero());
    EXPECT_EQ(At(0, 0)->chip(), chip);
}

}  // namespace
