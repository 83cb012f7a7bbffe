/*
 * Drives coroutines through a host component and checks in which frame each step runs. Small
 * routines note their steps in a Trace, and a test compares that list after stepping whole frames.
 * StartRoutine runs a routine to its first yield, later steps come from the engine's frames, and
 * destroying or deactivating the host ends it. Two tests use no host and step the routine
 * themselves with MoveNext.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host final : public Component {};

struct Trace {
    std::vector<std::string> steps;
    void Add(std::string s) { steps.push_back(std::move(s)); }
};

Routine Record(Trace* t, double seconds) {
    t->Add("start");
    co_yield WaitSeconds{seconds};
    t->Add("after wait");
}

Routine Frames(Trace* t, int n) {
    for (int i = 0; i < n; ++i) {
        t->Add("frame " + std::to_string(i));
        co_yield nullptr;
    }
}

Routine Thrower(Trace* t) {
    t->Add("before");
    co_yield nullptr;
    throw std::runtime_error("boom");
}

// The inner routine is a by-value parameter, so the outer frame owns it until the yield moves it
// out.
Routine Outer(Trace* t, Routine inner) {
    t->Add("outer start");
    co_yield std::move(inner);
    t->Add("outer end");
}

// Writes from its destructor, so the Trace must outlive the coroutine frame that holds the guard.
struct Guard {
    Trace* t;
    ~Guard() { t->Add("destroyed"); }
};

Routine WithGuard(Trace* t) {
    // The loop below has no exit, so "destroyed" can appear only when the suspended frame itself
    // is destroyed.
    Guard g{t};
    while (true) co_yield nullptr;
}

Routine Values() {
    co_yield 1;
    co_yield std::string("two");
    co_yield 3;
}

}  // namespace

class RoutineTest : public testsupport::EngineTest {
protected:
    Host* MakeHost(const char* name = "host") { return Node::Create(name)->AddComponent<Host>(); }
};

TEST_F(RoutineTest, CreatingDoesNothingStartingRunsToFirstYield) {
    Trace t;
    auto* host = MakeHost();
    Routine r = Record(&t, 1.0);
    EXPECT_TRUE(t.steps.empty());
    host->StartRoutine(std::move(r));
    EXPECT_EQ(t.steps, std::vector<std::string>{"start"});
}

TEST_F(RoutineTest, ZeroSecondWaitResumesInALaterFrameNotInsideStart) {
    Trace t;
    auto* host = MakeHost();
    host->StartRoutine(Record(&t, 0.0));
    EXPECT_EQ(t.steps.size(), 1u);
    StepFrames(1);
    EXPECT_EQ(t.steps.back(), "after wait");
}

TEST_F(RoutineTest, SecondsAreScaledGameTime) {
    Trace t;
    auto* host = MakeHost();
    host->StartRoutine(Record(&t, 1.0));
    // The counts fit frames of 1/60 second: 59 leave the wait of 1.0 just short and the 60th
    // completes it. Likewise 30 frames cover the 0.5 below.
    StepFrames(59);
    EXPECT_EQ(t.steps.size(), 1u);
    StepFrames(1);
    EXPECT_EQ(t.steps.size(), 2u);

    Trace paused;
    host->StartRoutine(Record(&paused, 0.5));
    Time::SetTimeScale(0);
    StepFrames(120);
    EXPECT_EQ(paused.steps.size(), 1u) << "no game time passes at time scale 0";
    Time::SetTimeScale(1);
    StepFrames(30);
    EXPECT_EQ(paused.steps.size(), 2u);
}

TEST_F(RoutineTest, DiesWithDestroyedOrDeactivatedHost) {
    Trace destroyed, deactivated;
    auto* a = MakeHost("a");
    auto* b = MakeHost("b");
    a->StartRoutine(WithGuard(&destroyed));
    b->StartRoutine(WithGuard(&deactivated));
    StepFrames(2);
    // The two ends are checked at different moments: deactivation must have destroyed the frame
    // before the call returns, while the destroyed host is checked after one more frame.
    Node::Destroy(a->GetNode());
    b->GetNode()->SetActive(false);
    EXPECT_EQ(deactivated.steps, std::vector<std::string>{"destroyed"}) << "frame destroyed on deactivation";
    StepFrames(1);
    EXPECT_EQ(destroyed.steps, std::vector<std::string>{"destroyed"});
    EXPECT_EQ(GetEngine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, DelayedTaskOnDeactivatedHostNeverRuns) {
    Trace t;
    auto* host = MakeHost();
    host->StartRoutine(Record(&t, 0.1));
    // The wait of 0.1 is about 6 frames, far less than either run of 30. Deactivation ends the
    // routine for good, so activating the host again doesn't resume it.
    host->GetNode()->SetActive(false);
    StepFrames(30);
    host->GetNode()->SetActive(true);
    StepFrames(30);
    EXPECT_EQ(t.steps, std::vector<std::string>{"start"});
}

TEST_F(RoutineTest, NestedRoutineRunsToTheEndBeforeTheOuterGoesOn) {
    Trace t;
    auto* host = MakeHost();
    // The inner routine's first step belongs to the same start. When it ends two frames later, the
    // outer one goes on in that very frame, without losing one in between.
    host->StartRoutine(Outer(&t, Frames(&t, 2)));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"outer start", "frame 0"}));
    StepFrames(1);
    EXPECT_EQ(t.steps.back(), "frame 1");
    StepFrames(1);
    EXPECT_EQ(t.steps.back(), "outer end");
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndTheOneWaitingOnIt) {
    Trace t;
    auto* host = MakeHost();
    // The throw comes in the inner routine's second step. It ends the outer one too, before "outer
    // end", and is logged instead of leaving StepFrames.
    auto handle = host->StartRoutine(Outer(&t, Thrower(&t)));
    StepFrames(3);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"outer start", "before"}));
    EXPECT_TRUE(handle.Done());
    EXPECT_TRUE(handle.Failed());
    EXPECT_EQ(log_->Texts(LogLevel::Exception), std::vector<std::string>{"boom"});
}

TEST_F(RoutineTest, OuterRoutineReadsYieldedValuesByHand) {
    Routine r = Values();
    std::vector<std::string> seen;
    // MoveNext returns false once the body has ended. CurrentAs gives null for another type, so
    // each value passes just one of the two checks.
    while (r.MoveNext()) {
        if (auto* i = r.CurrentAs<int>()) seen.push_back(std::to_string(*i));
        if (auto* s = r.CurrentAs<std::string>()) seen.push_back(*s);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "two", "3"}));
    EXPECT_TRUE(r.Done());
}

TEST_F(RoutineTest, ManualSteppingRethrows) {
    Trace t;
    Routine r = Thrower(&t);
    EXPECT_TRUE(r.MoveNext());
    // With no host to log it, the exception reaches the caller. The routine is finished after
    // that, so a further MoveNext returns false and doesn't throw again.
    EXPECT_THROW(r.MoveNext(), std::runtime_error);
    EXPECT_FALSE(r.MoveNext());
}

TEST_F(RoutineTest, ConditionsAndEndOfFrame) {
    bool open = false;
    Trace t;
    auto* host = MakeHost();
    // The pointers are parameters because those are copied into the coroutine frame, while
    // captures would stay in the lambda object.
    auto waiter = [](Trace* t, bool* open) -> Routine {
        auto until = WaitUntil([open] { return *open; });
        co_yield until;
        t->Add("opened");
        co_yield WaitEndOfFrame{};
        t->Add("end of frame");
    };
    host->StartRoutine(waiter(&t, &open));
    StepFrames(5);
    EXPECT_TRUE(t.steps.empty());
    open = true;
    // One frame is enough for both steps: the condition is found true, and the wait for the end of
    // the frame is over within the same frame.
    StepFrames(1);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"opened", "end of frame"}));
}

TEST_F(RoutineTest, StoppingFromInsideItsOwnStepTakesEffectAfterTheStep) {
    Trace t;
    auto* host = MakeHost();
    auto self = [](Trace* t, Host* h) -> Routine {
        co_yield nullptr;
        // Destroying the frame here would pull it from under the running code, so the routine goes
        // on to its next yield and is dropped there.
        h->StopAllRoutines();
        t->Add("still running");
        co_yield nullptr;
        t->Add("never");
    };
    host->StartRoutine(self(&t, host));
    StepFrames(3);
    EXPECT_EQ(t.steps, std::vector<std::string>{"still running"});
}

TEST_F(RoutineTest, InactiveHostStartsNothing) {
    Trace t;
    auto* host = MakeHost();
    host->GetNode()->SetActive(false);
    // The refusal shows in three ways: an invalid handle, one logged error and a body that never
    // ran.
    auto h = host->StartRoutine(Record(&t, 0));
    EXPECT_FALSE(h.Valid());
    EXPECT_TRUE(t.steps.empty());
    EXPECT_EQ(log_->Count(LogLevel::Error), 1u);
}
