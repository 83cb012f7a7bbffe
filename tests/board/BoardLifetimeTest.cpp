/*
 * Fills the board's shared static state, starts a second engine and checks that none of that state
 * survives the switch. The cell tables, reserved cells, live-content list, gravity locks, event
 * listeners, current session and selected level are checked before or after the restart. A small
 * board is then built on the new engine to show that it has no links to the old cells.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/ISlotContent.h"
#include "board/LevelDesign.h"
#include "engine/Delegate.h"

using namespace boardtest;

namespace {

// Hears the board's event and, like a goal, lets go only when killed.
class Listener final : public ILiveContent {
public:
    int heard = 0;
    void Heard(ISlotContent*) { ++heard; }
    void OnKill() override {
        Project::onSlotContentPrepareToDestroy.RemoveListener(engine::Bind(this, &Listener::Heard));
    }
};

// Never lets go.
class Forgetful final : public engine::Component {
public:
    void Heard(ISlotContent*) {}
};

using BoardLifetime = BoardTest;

}  // namespace

TEST_F(BoardLifetime, ABoardLeavesNothingBehindItsEngine) {
    Rect(3, 3);
    auto* chip = Put<TestChip>(At(1, 1));
    chip->Hit(HitReason::Matching, nullptr, false);
    auto* goal = engine::Node::Create("goal")->AddComponent<Listener>();
    ILiveContent::Add(goal);
    Project::onSlotContentPrepareToDestroy.AddListener(engine::Bind(goal, &Listener::Heard));
    auto* forgetful = engine::Node::Create("forgetful")->AddComponent<Forgetful>();
    Project::onSlotContentPrepareToDestroy.AddListener(engine::Bind(forgetful, &Forgetful::Heard));
    Slot::forceOccupy("bomb", int2(1, 0));
    LevelDesign::selected = std::make_shared<LevelDesign>();
    StepFrames(1);
    ASSERT_TRUE(ISlotContent::IsGravityLocked(chip));
    ASSERT_EQ(Slot::all.Size(), 9u);
    ASSERT_EQ(Slot::allActive.Size(), 9u);
    // Nine cells, the chip and the goal make 11. The forgetful component is not live content, so
    // it adds a listener but no entry here.
    ASSERT_EQ(ILiveContent::all.size(), 11u);
    ASSERT_EQ(Project::onSlotContentPrepareToDestroy.Count(), 2u);

    StartEngine(Options());
    EXPECT_EQ(Slot::all.Size(), 0u);
    EXPECT_EQ(Slot::allActive.Size(), 0u);
    EXPECT_FALSE(Slot::IsForceOccupy(int2(1, 0)));
    EXPECT_TRUE(ILiveContent::all.empty());
    EXPECT_TRUE(ISlotContent::gravityLockers.empty());
    EXPECT_EQ(Project::onSlotContentPrepareToDestroy.Count(), 0u);
    EXPECT_EQ(BoardSession::current, nullptr);
    EXPECT_EQ(LevelDesign::selected, nullptr);
    // With the count at zero this call must reach neither listener, whose components belonged to
    // the previous engine.
    Project::onSlotContentPrepareToDestroy.Invoke(nullptr);

    // The next engine's board is its own.
    BoardSession::current = &session;
    Rect(2, 2);
    EXPECT_EQ(Slot::all.Size(), 4u);
    // In the 3 by 3 board this cell had a right neighbour at (2, 1).
    EXPECT_EQ((*At(1, 1))[Side::Right], nullptr);
    EXPECT_EQ(ILiveContent::all.size(), 4u);
}
