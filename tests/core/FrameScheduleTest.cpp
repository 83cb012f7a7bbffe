/*
 * Checks frame-counted callbacks at two levels. FrameTickList is tested alone by calling Tick by
 * hand; FrameSchedule is driven by the engine, which ticks its priority lists 0 to 3 on each fixed
 * step and its display list on each rendered frame. Inst builds the scheduler and its node on
 * demand, and nothing ticks until Start. Clear, a scene change, the loss of the node or a new
 * engine ends the instance, after which Inst builds an empty one that needs its own Start. The
 * fixture makes a frame as long as a fixed step, so frames and steps can be counted as one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/FrameSchedule.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "support/EngineFixture.h"

using Drumlit::Common::Game::FrameSchedule;
using Drumlit::Common::Game::FrameTickList;

namespace {

// One row of the table: the arguments for Add, the number of ticks to run, then the ticks that
// should call the action and the number of handles left.
struct TickCase {
    const char* name;
    // Above 0, this is the tick of the first call. At 0, the first call comes after deltaFrame + 1
    // ticks.
    int delayFrame;
    // 0 means no limit, so the action is still listed at the end. With a limit, it leaves the list
    // after its last call.
    int callbackTimes;
    // Ticks left out between two calls: 2 calls on every third tick. Zero and negative values both
    // call on every tick.
    int deltaFrame;
    int ticks;
    std::vector<int> calledOn;
    size_t countAfter;
};

}  // namespace

TEST(FrameScheduleTickList, CallsOnTheExpectedTicks) {
    // In the sixth row, delay 2 gives the first call on tick 2, and delta 1 then leaves out one
    // tick each time: 4, 6, 8. In the seventh, three calls run on ticks 2, 3 and 4 and the handle
    // is gone.
    const std::vector<TickCase> cases = {
        {"delay 3, once", 3, 1, 0, 10, {3}, 0},
        {"every third tick", 0, 0, 2, 10, {3, 6, 9}, 1},
        {"negative delta: every tick", 0, 0, -1, 4, {1, 2, 3, 4}, 1},
        {"delta 0: every tick", 0, 0, 0, 3, {1, 2, 3}, 1},
        {"two calls, every other tick", 0, 2, 1, 10, {2, 4}, 0},
        {"delay ends with a call, then every other tick", 2, 0, 1, 8, {2, 4, 6, 8}, 1},
        {"delay then three calls", 2, 3, -1, 8, {2, 3, 4}, 0},
        {"delay 1 calls on the first tick", 1, 1, 5, 10, {1}, 0},
    };
    for (const auto& c : cases) {
        FrameTickList list;
        std::vector<int> calls;
        // The action captures this by reference and the loop below counts with it, so each call
        // records the number of the tick it ran in.
        int tick = 0;
        list.Add([&] { calls.push_back(tick); }, c.delayFrame, c.callbackTimes, c.deltaFrame);
        for (tick = 1; tick <= c.ticks; ++tick) list.Tick();
        EXPECT_EQ(calls, c.calledOn) << c.name;
        EXPECT_EQ(list.Count(), c.countAfter) << c.name;
    }
}

TEST(FrameScheduleTickList, RemovedHandleIsUnlinkedAtTheNextTick) {
    FrameTickList list;
    int aCalls = 0, bCalls = 0;
    auto a = list.Add([&] { ++aCalls; }, 0, 0, -1);
    list.Add([&] { ++bCalls; }, 0, 0, -1);
    list.Tick();
    // Remove only marks the handle. The following tick unlinks it without calling it, so aCalls
    // stays at 1 while bCalls reaches 2.
    a->Remove();
    EXPECT_EQ(list.Count(), 2u) << "unlinked only by the next tick";
    list.Tick();
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 2);
    EXPECT_EQ(list.Count(), 1u);
    a->Remove();  // a handle already unlinked stays harmless
    list.Tick();
    EXPECT_EQ(list.Count(), 1u);
}

TEST(FrameScheduleTickList, ChangesMadeByAnActionDuringATick) {
    FrameTickList list;
    std::vector<std::string> calls;
    // Declared early because the first action needs this handle, which exists only after the
    // second Add. It is filled in before the first Tick reads it.
    std::shared_ptr<FrameTickList::ActionHandle> later;
    list.Add(
        [&] {
            calls.push_back("first");
            later->Remove();
            list.Add([&] { calls.push_back("added"); }, 0, 0, -1);
        },
        0, 1, -1);
    later = list.Add([&] { calls.push_back("later"); }, 0, 0, -1);
    list.Tick();
    EXPECT_EQ(calls, std::vector<std::string>{"first"}) << "a removed handle further on is skipped; a new one waits";
    list.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    // The first action had a single call to spend and later was removed, so only the one added
    // during the tick is left.
    EXPECT_EQ(list.Count(), 1u);
}

// Runs the scheduler inside a real engine, with the fixed step and the frame length both set to
// kStep.
class FrameScheduleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GetEngine().SetFixedDeltaTime(kStep);
    }
    // One fixed step per frame.
    void Steps(int n) { StepFrames(n, kStep); }

    // Seconds. It has to serve as both step and frame length; if the two differed, Steps(n) would
    // no longer mean n ticks.
    static constexpr double kStep = 0.02;
};

TEST_F(FrameScheduleTest, InstBuildsAnInactiveNodeThatTicksOnlyAfterStart) {
    auto* schedule = FrameSchedule::Inst();
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(FrameSchedule::Inst(), schedule);
    engine::Node* node = GetEngine().FindRoot("FrameSchedule");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(schedule->Object(), node);
    // The node starts switched off, in line with the five steps below that neither call the action
    // nor raise FrameCount.
    EXPECT_FALSE(node->ActiveSelf());
    ASSERT_NE(node->GetComponent<FrameSchedule::Binder>(), nullptr);
    EXPECT_EQ(node->GetComponent<FrameSchedule::Binder>()->Schedule(), schedule);
    EXPECT_FLOAT_EQ(schedule->FixedDeltaTime, static_cast<float>(kStep));

    std::vector<int> calls;
    // The delay counts ticks, not time since registration: the five steps before Start do not
    // shorten it. The recorded 3 also shows that FrameCount has already been raised when the
    // actions run.
    schedule->RegisterDelayAction(0, [&] { calls.push_back(schedule->FrameCount); }, 3, 0);
    Steps(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(schedule->FrameCount, 0);

    schedule->Start();
    Steps(10);
    EXPECT_EQ(calls, std::vector<int>{3});
    EXPECT_EQ(schedule->FrameCount, 10);
    EXPECT_EQ(schedule->TickList(0).Count(), 0u);
}

TEST_F(FrameScheduleTest, ListsTickInPriorityOrderAndRemovalWaitsForTheNextStep) {
    auto* schedule = FrameSchedule::Inst();
    schedule->Start();
    std::vector<int> order;
    // Registered out of order, so the result can only come from the order of the lists.
    for (int priority : {3, 1, 2, 0}) schedule->RegisterAction(priority, [&order, priority] { order.push_back(priority); }, -1);
    Steps(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

    int calls = 0;
    auto handle = schedule->RegisterAction(1, [&] { ++calls; }, 2, -1);
    schedule->RemoveAction(handle);
    schedule->RemoveAction(nullptr);
    // List 1 still holds the unlimited action from the loop above, so the removed handle makes two
    // until the next step unlinks it. Passing nullptr to RemoveAction changes nothing.
    EXPECT_EQ(schedule->TickList(1).Count(), 2u);
    Steps(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(schedule->TickList(1).Count(), 1u);
}

TEST_F(FrameScheduleTest, DisplayListTicksOncePerRenderedFrame) {
    // Replaces the fixture's step. With 0.05 s per step and 0.025 s per frame, a step falls due
    // every second frame, so ten frames give five steps. The two frames before Start add up to
    // exactly one step and leave no remainder to shift the count.
    GetEngine().SetFixedDeltaTime(0.05);
    auto* schedule = FrameSchedule::Inst();
    int frames = 0, steps = 0;
    schedule->RegisterDisplayAction([&] { ++frames; });
    schedule->RegisterAction(0, [&] { ++steps; }, -1);
    StepFrames(2, 0.025);
    EXPECT_EQ(frames, 0) << "not before Start";
    schedule->Start();
    StepFrames(10, 0.025);
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(steps, 5);
}

TEST_F(FrameScheduleTest, OutOfRangePriorityIsRefusedWithAnError) {
    auto* schedule = FrameSchedule::Inst();
    schedule->Start();
    int calls = 0;
    // A refusal comes back as a null handle plus a logged error, not as an exception, so code that
    // keeps the handle must allow for null.
    EXPECT_EQ(schedule->RegisterAction(4, [&] { ++calls; }, -1), nullptr);
    EXPECT_EQ(schedule->RegisterDelayAction(-1, [&] { ++calls; }, 1, 0), nullptr);
    Steps(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log_->Contains("FrameSchedule: priority 4 is outside 0..3; the action is not registered"));
    EXPECT_TRUE(log_->Contains("FrameSchedule: priority -1 is outside 0..3; the action is not registered"));
}

TEST_F(FrameScheduleTest, ThrowingActionIsLoggedAndTheStepGoesOn) {
    auto* schedule = FrameSchedule::Inst();
    schedule->Start();
    int after = 0;
    // Comes first in its list, so after can reach 3 only if the failure does not cut off the
    // actions behind it. Three steps log two exceptions because its two calls are then used up.
    schedule->RegisterAction(0, [] { throw std::runtime_error("tick failed"); }, 2, -1);
    schedule->RegisterAction(0, [&] { ++after; }, -1);
    Steps(3);
    EXPECT_EQ(after, 3);
    EXPECT_EQ(log_->Count(engine::LogLevel::Exception), 2u);
    EXPECT_EQ(schedule->TickList(0).Count(), 1u) << "a failed call still spends one of its times";
}

TEST_F(FrameScheduleTest, SceneChangeClearsTheInstanceAndInstBuildsAFreshOne) {
    GetEngine().RegisterScene("Next", [] {});
    auto* old = FrameSchedule::Inst();
    old->Start();
    int oldCalls = 0;
    old->RegisterAction(0, [&] { ++oldCalls; }, -1);
    Steps(2);
    GetEngine().LoadScene("Next");
    // The scene change takes effect within this step. From here on old must not be used, since its
    // node and the instance are gone.
    Steps(1);
    EXPECT_EQ(GetEngine().FindRoot("FrameSchedule"), nullptr);

    auto* fresh = FrameSchedule::Inst();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->FrameCount, 0);
    EXPECT_EQ(fresh->TickList(0).Count(), 0u);
    fresh->Start();
    Steps(3);
    // Still the two calls from before the load: actions are not carried over to the fresh
    // scheduler and have to be registered again.
    EXPECT_EQ(oldCalls, 2);
    EXPECT_EQ(fresh->FrameCount, 3);
}

TEST_F(FrameScheduleTest, DestroyedNodeClearsTheInstance) {
    auto* old = FrameSchedule::Inst();
    old->Start();
    int oldCalls = 0;
    old->RegisterDisplayAction([&] { ++oldCalls; });
    Steps(1);
    // Destroying the node ends the instance without a call to Clear; the display action goes with
    // it and stays at one call.
    engine::Node::Destroy(old->Object());
    Steps(1);
    auto* fresh = FrameSchedule::Inst();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->DisplayList().Count(), 0u);
    fresh->Start();
    Steps(2);
    EXPECT_EQ(oldCalls, 1);
}

TEST_F(FrameScheduleTest, ClearFromInsideAnActionFinishesTheStepAndFreesTheNode) {
    auto* schedule = FrameSchedule::Inst();
    schedule->Start();
    int before = 0, after = 0;
    schedule->RegisterAction(0, [&] { ++before; }, -1);
    // Clears the scheduler in the middle of a step, with one action already done in list 0 and
    // another still to come in list 1. The scheduler therefore has to stay alive until the step it
    // is running has returned.
    schedule->RegisterAction(1, [&] { FrameSchedule::Inst()->Clear(); }, 1, -1);
    schedule->RegisterAction(1, [&] { ++after; }, -1);

    Steps(1);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1) << "the cleared scheduler ends its step";
    EXPECT_EQ(GetEngine().FindRoot("FrameSchedule"), nullptr);
    auto* fresh = FrameSchedule::Inst();
    ASSERT_NE(fresh, nullptr);
    Steps(2);
    // The old actions never run again, and the fresh scheduler has neither actions nor a Start.
    EXPECT_EQ(before, 1);
}

TEST_F(FrameScheduleTest, ClearLetsInstBuildAgainInTheSameFrame) {
    FrameSchedule::Inst()->Clear();
    // No frame has passed since Clear, so the old node may still be waiting for its destruction.
    // Inst must build a new node and not pick up that one.
    auto* fresh = FrameSchedule::Inst();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->Object(), nullptr);
    EXPECT_FALSE(fresh->Object()->IsDestroying());
}

TEST_F(FrameScheduleTest, BinderWithoutASchedulerMakesInstNull) {
    // An existing Binder keeps Inst from building a node of its own, and as this one holds no
    // scheduler the result is null. Code that calls Inst in such a scene must check for it.
    engine::Node::Create("placed")->AddComponent<FrameSchedule::Binder>();
    EXPECT_EQ(FrameSchedule::Inst(), nullptr);
    EXPECT_EQ(GetEngine().FindRoot("FrameSchedule"), nullptr);
}

TEST_F(FrameScheduleTest, NewEngineStartsWithoutTheOldInstance) {
    auto* old = FrameSchedule::Inst();
    old->Start();
    old->RegisterAction(0, [] {}, -1);
    Steps(4);
    StartEngine(Options());
    // The step length belongs to the engine, so the fixture's setting has to be repeated for the
    // new one. The pointer old is no longer valid by now.
    GetEngine().SetFixedDeltaTime(kStep);
    auto* fresh = FrameSchedule::Inst();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->FrameCount, 0);
    EXPECT_EQ(fresh->TickList(0).Count(), 0u);
    EXPECT_NE(GetEngine().FindRoot("FrameSchedule"), nullptr);
}
