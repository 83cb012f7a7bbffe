/*
 * Checks how InlineRoutine runs one routine inside another's step. Small routines write lines
 * stamped with the frame count to a Trace; Driver yields the run, gets control back when the run
 * hands out a plain value or ends, and is held up while the run waits. The tests start routines on
 * a Host, step frames and compare the trace, so both order and frame number count. Routines hold
 * the Trace by raw pointer, so it has to outlive them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/InlineRoutine.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host final : public Component {};

// Every entry carries the frame it happened in.
struct Trace {
    std::vector<std::string> steps;
    void Add(const std::string& s) { steps.push_back(std::to_string(Engine::Current().FrameCount()) + " " + s); }
};

Routine Leaf(Trace* t, std::string name, int frames) {
    t->Add(name + " start");
    // Each nullptr costs one frame. With frames at 0 nothing is yielded, so start and end land in
    // the same step.
    for (int i = 0; i < frames; ++i) co_yield nullptr;
    t->Add(name + " end");
}

Routine Middle(Trace* t) {
    t->Add("middle start");
    co_yield Leaf(t, "a", 0);
    co_yield Leaf(t, "b", 1);
    t->Add("middle end");
}

// Runs the routine inline and records each plain value it hands back, then yields the run again.
Routine Driver(Trace* t, Routine inner) {
    // Shared, because Driver yields the run and still needs its own handle afterwards to ask for
    // Done and the value.
    auto run = std::make_shared<InlineRoutine>(std::move(inner));
    t->Add("driver start");
    for (;;) {
        co_yield run;
        // Control also comes back when the run has ended, so this check comes first and ends the
        // loop.
        if (run->Done()) break;
        if (const int* i = run->ValueAs<int>()) t->Add("value " + std::to_string(*i));
        if (const std::string* s = run->ValueAs<std::string>()) t->Add("value " + *s);
    }
    t->Add("driver end");
}

Routine Deep(Trace* t) {
    co_yield 7;
    co_yield WaitSeconds{0.5};
    t->Add("waited");
    co_yield std::string("x");
    t->Add("deep end");
}

Routine Wrap(Routine inner) { co_yield std::move(inner); }

// Its destructor runs when the coroutine frame holding it is destroyed, which shows that a routine
// suspended for good was let go.
struct Guard {
    Trace* t;
    ~Guard() { t->Add("destroyed"); }
};

Routine Guarded(Trace* t) {
    Guard g{t};
    co_yield 1;
    while (true) co_yield nullptr;
}

Routine Thrower(Trace* t) {
    t->Add("before");
    co_yield nullptr;
    throw std::runtime_error("boom");
}

}  // namespace

class InlineRoutineTest : public testsupport::EngineTest {
protected:
    Host* MakeHost() { return Node::Create("host")->AddComponent<Host>(); }
};

TEST_F(InlineRoutineTest, NestedRoutinesGoOnInTheStepTheirChildEnds) {
    Trace t;
    MakeHost()->StartRoutine(Driver(&t, Middle(&t)));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"0 driver start", "0 middle start", "0 a start", "0 a end", "0 b start"}));
    // Leaf b waits one frame. In frame 1 its end, the end of Middle and the end of Driver follow
    // in one step: 5 + 3 = 8 entries.
    StepFrames(1);
    EXPECT_EQ(t.steps.back(), "1 driver end");
    EXPECT_EQ(t.steps.size(), 8u);
    EXPECT_EQ(GetEngine().Routines().Count(), 0u);
}

TEST_F(InlineRoutineTest, PlainValuesFromAnyDepthReachTheYielderAtOnceAndWaitsStayExact) {
    Trace t;
    MakeHost()->StartRoutine(Driver(&t, Wrap(Wrap(Deep(&t)))));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"0 driver start", "0 value 7"}));
    StepFrames(29);
    EXPECT_EQ(t.steps.size(), 2u) << "half a second is 30 frames";
    StepFrames(1);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"0 driver start", "0 value 7", "30 waited", "30 value x", "30 deep end",
                                                 "30 driver end"}));
}

TEST_F(InlineRoutineTest, ConditionsEndOfFrameAndHandlesAreTheTasksWaits) {
    Trace t;
    bool open = false;
    auto* host = MakeHost();
    // Captures nothing and takes parameters instead: parameters are copied into the coroutine
    // frame, while captures would stay in the lambda object.
    auto waits = [](Trace* t, bool* open, RoutineHandle other) -> Routine {
        auto until = WaitUntil([open] { return *open; });
        co_yield until;
        t->Add("opened");
        co_yield WaitEndOfFrame{};
        t->Add("end of frame");
        co_yield other;
        t->Add("other ended");
    };
    RoutineHandle other = host->StartRoutine(Leaf(&t, "other", 10));
    host->StartRoutine(Driver(&t, waits(&t, &open, other)));
    StepFrames(3);
    // Set after frame 3, so the condition is first seen true in frame 4.
    open = true;
    StepFrames(1);
    StepFrames(6);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"0 other start", "0 driver start", "4 opened", "4 end of frame",
                                                 "10 other end", "10 other ended", "10 driver end"}));
}

TEST_F(InlineRoutineTest, DroppingTheRunOrTheHostDestroysTheRoutinesInIt) {
    Trace t;
    auto replace = [](Trace* t) -> Routine {
        auto run = std::make_shared<InlineRoutine>(Wrap(Guarded(t)));
        co_yield run;
        // Dropping the local pointer does not destroy the first run yet: "replaced" is logged
        // before "destroyed", as the run yielded last is held until the next yield.
        run = std::make_shared<InlineRoutine>(Wrap(Guarded(t)));
        t->Add("replaced");
        co_yield run;
        while (true) co_yield nullptr;
    };
    auto* host = MakeHost();
    host->StartRoutine(replace(&t));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"0 replaced", "0 destroyed"})) << "once nothing holds the first run";
    StepFrames(2);
    // The second run is suspended inside Guarded and held by the routine's own local, so it goes
    // only with the host, at the end of frame 3.
    Node::Destroy(host->GetNode());
    StepFrames(1);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"0 replaced", "0 destroyed", "3 destroyed"}));
    EXPECT_EQ(GetEngine().Routines().Count(), 0u);
}

TEST_F(InlineRoutineTest, AnExceptionInsideEndsTheRoutineThatRunsIt) {
    Trace t;
    RoutineHandle h = MakeHost()->StartRoutine(Driver(&t, Wrap(Thrower(&t))));
    StepFrames(3);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"0 driver start", "0 before"}));
    EXPECT_TRUE(h.Failed());
    EXPECT_EQ(log_->Texts(LogLevel::Exception), std::vector<std::string>{"boom"});
}

TEST_F(InlineRoutineTest, CanBeAdvancedByHand) {
    Trace t;
    InlineRoutine run(Wrap(Deep(&t)));
    // Advance returns true only when the run stops at a wait. A plain value and the end both give
    // false, so Done is needed to tell them apart.
    EXPECT_FALSE(run.Advance());
    ASSERT_NE(run.ValueAs<int>(), nullptr);
    EXPECT_EQ(*run.ValueAs<int>(), 7);
    EXPECT_EQ(run.ValueAs<std::string>(), nullptr);
    EXPECT_TRUE(run.Advance());
    EXPECT_NE(std::get_if<WaitSeconds>(&run.Current()), nullptr);
    EXPECT_EQ(run.ValueAs<int>(), nullptr) << "the value is gone once the run goes on";
    // Nobody waits out the half second here: advancing by hand goes straight past it, hence
    // "waited" in frame 0.
    EXPECT_FALSE(run.Advance());
    ASSERT_NE(run.ValueAs<std::string>(), nullptr);
    EXPECT_FALSE(run.Done());
    EXPECT_FALSE(run.Advance());
    EXPECT_TRUE(run.Done());
    EXPECT_EQ(t.steps, (std::vector<std::string>{"0 waited", "0 deep end"}));
}
