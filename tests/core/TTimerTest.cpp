/*
 * Drives TTimer by hand through frames of chosen length and checks when it calls, how its elapsed
 * and remaining values move, and when it reports that it can be cleared. The timer does not run by
 * itself: each engine frame must be followed by UpdateTimer, which the fixture's Update pairs up.
 * Calls land in a counter on the fixture, so a test can compare the count before and after an
 * update.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/TTimer.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

class TTimerTest : public testsupport::EngineTest {
protected:
    // One frame of dt seconds, then the owner's update.
    void Update(TTimer& timer, double dt, int times = 1) {
        // The frame comes first because the timer reads the engine's scaled frame time; updating
        // without a new frame would not use dt.
        for (int i = 0; i < times; ++i) {
            StepFrames(1, dt);
            timer.UpdateTimer();
        }
    }

    int calls_ = 0;
    engine::Action Count() {
        return [this] { ++calls_; };
    }
};

TEST_F(TTimerTest, LoopCountIsAtLeastOne) {
    struct Case {
        uint32_t given;
        uint32_t stored;
    };
    for (auto c : {Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{TTimer::INFINITE, TTimer::INFINITE}}) {
        TTimer timer(0.5f, c.given, Count());
        EXPECT_EQ(timer.LoopsCount(), c.stored) << c.given;
        EXPECT_EQ(timer.Interval(), 0.5f);
    }
}

TEST_F(TTimerTest, LoopCountZeroRunsOneLoop) {
    TTimer timer(0.25f, 0, Count());
    Update(timer, 0.5, 10);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(timer.CurrentLoopsCount(), 1u);
    EXPECT_TRUE(timer.ShouldClear());
}

TEST_F(TTimerTest, CallsWhenTheCycleExceedsTheIntervalThenSettles) {
    TTimer timer(1.0f, 2, Count());
    EXPECT_FLOAT_EQ(timer.Duration(), 2.0f);
    std::vector<int> calledOn;
    // With steps of 0.25 the cycle stands at exactly 1.0 after update 4, which is not past the
    // interval. Update 5 reaches 1.25, calls, and carries 0.25 over. The same happens at 8 and 9,
    // after which the timer has used its two loops and rests at its full duration.
    for (int update = 1; update <= 12; ++update) {
        int before = calls_;
        Update(timer, 0.25);
        if (calls_ != before) calledOn.push_back(update);
        if (update == 6) {
            EXPECT_FLOAT_EQ(timer.ElapsedTime(), 1.5f);
            EXPECT_FLOAT_EQ(timer.CurrentCycleElapsedTime(), 0.5f);
            EXPECT_FLOAT_EQ(timer.CurrentCycleRemainingTime(), 0.5f);
            EXPECT_FLOAT_EQ(timer.RemainingTime(), 0.5f);
            EXPECT_EQ(timer.RemainingLoopsCount(), 1u);
            EXPECT_FALSE(timer.ShouldClear());
        }
    }
    EXPECT_EQ(calledOn, (std::vector<int>{5, 9})) << "an exact interval is not yet past it";
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 2.0f);
    EXPECT_FLOAT_EQ(timer.CurrentCycleElapsedTime(), 1.0f);
    EXPECT_FLOAT_EQ(timer.RemainingTime(), 0.0f);
    EXPECT_EQ(timer.RemainingLoopsCount(), 0u);
    EXPECT_TRUE(timer.ShouldClear());
}

TEST_F(TTimerTest, AtMostOneCallPerUpdate) {
    TTimer timer(0.25f, 3, Count());
    // One second covers the 0.25 interval four times, but one call is made and the other 0.75
    // stays in the cycle.
    Update(timer, 1.0);
    EXPECT_EQ(calls_, 1);
    EXPECT_FLOAT_EQ(timer.CurrentCycleElapsedTime(), 0.75f);
    Update(timer, 1.0);
    EXPECT_EQ(calls_, 2);
}

TEST_F(TTimerTest, UsesScaledFrameTime) {
    GetEngine().SetTimeScale(0.5);
    TTimer timer(1.0f, 1, Count());
    // Four frames of 0.5 at half speed add up to 1.0, which equals the interval and therefore does
    // not call yet.
    Update(timer, 0.5, 4);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 1.0f);
    EXPECT_EQ(calls_, 0);
}

TEST_F(TTimerTest, PausedTimerDoesNothing) {
    TTimer timer(0.25f, 2, Count());
    timer.SetPaused(true);
    EXPECT_TRUE(timer.IsPaused());
    Update(timer, 0.5, 3);
    EXPECT_EQ(calls_, 0);
    // Time spent paused is dropped, not saved up for the resume.
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.0f);
    timer.SetPaused(false);
    Update(timer, 0.5);
    EXPECT_EQ(calls_, 1);
}

TEST_F(TTimerTest, WithoutCallableOrWithNegativeIntervalTheIntervalBecomesZero) {
    TTimer empty(0.5f, 2, {});
    Update(empty, 1.0);
    EXPECT_EQ(empty.Interval(), 0.0f);
    EXPECT_FLOAT_EQ(empty.ElapsedTime(), 0.0f);
    EXPECT_TRUE(empty.ShouldClear());

    TTimer negative(-1.0f, 2, Count());
    Update(negative, 1.0);
    EXPECT_EQ(negative.Interval(), 0.0f);
    EXPECT_EQ(calls_, 0);
    EXPECT_FLOAT_EQ(negative.ElapsedTime(), 0.0f);
}

TEST_F(TTimerTest, InfiniteTimerReportsTwoToThe32AndKeepsCalling) {
    TTimer timer(0.25f, TTimer::INFINITE, Count());
    // 2 to the power 32 is exact in a float, so plain equality works here.
    EXPECT_EQ(timer.Duration(), 4294967296.0f);
    EXPECT_EQ(timer.RemainingTime(), 4294967296.0f);
    Update(timer, 0.5, 20);
    EXPECT_EQ(calls_, 20);
    EXPECT_FALSE(timer.ShouldClear());

    TTimer zero(0.0f, TTimer::INFINITE, Count());
    EXPECT_EQ(zero.Duration(), 4294967296.0f);
    EXPECT_EQ(zero.RemainingTime(), 0.0f) << "only a positive interval makes the remaining time endless";
}

TEST_F(TTimerTest, EventReplacesTheCallableAndInfiniteLoopsApply) {
    TTimer timer(0.25f, 2, Count());
    int heard = 0;
    timer.m_Event.AddListener([&] { ++heard; });
    timer.m_InfiniteLoops = true;
    // This call turns the event into the timer's action and the flag into the INFINITE loop count,
    // so the listener hears all five updates and the constructor's callable none.
    timer.UpdateActionFromEvent();
    EXPECT_EQ(timer.LoopsCount(), TTimer::INFINITE);
    Update(timer, 0.5, 5);
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(calls_, 0);

    TTimer silent(0.25f, 1, Count());
    silent.UpdateActionFromEvent();
    Update(silent, 0.5);
    EXPECT_EQ(calls_, 1) << "an event without listeners keeps the callable";
    EXPECT_EQ(silent.LoopsCount(), 1u);
}
