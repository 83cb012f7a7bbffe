/*
 * Checks the calendar helpers, the server time, the once-per-second tick and delayed calls against
 * time that the tests control. Text results pin the wall clock, while the running parts are driven
 * by stepping frames, sixty to the second by default. Tick listeners share one static list,
 * OnSecond, and run in list order. A scheduled call lives only as long as its host component,
 * whereas one given to RoutineManager outlasts a scene load.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/RoutineManager.h"
#include "core/SystemClock.h"
#include "data/ServerDataManager.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "support/EngineFixture.h"

using engine::DateTime;

namespace {
// The result of FromParts is dereferenced unchecked, so the parts must form a valid date.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromParts(y, mo, d, h, mi, s); }
}  // namespace

class SystemClockTest : public testsupport::EngineTest {};

TEST_F(SystemClockTest, WallClockTexts) {
    engine::WallClock::SetFixed(At(2024, 3, 7, 23, 30).ToUnixSecondsDouble());
    EXPECT_EQ(SystemClock::DateKey(), "2024_3_7");
    // The fraction is cut off, not rounded: 59.9 gives 59.
    engine::WallClock::SetFixed(59.9);
    EXPECT_EQ(SystemClock::Now(), 59);
}

TEST_F(SystemClockTest, DayArithmetic) {
    auto start = At(2024, 1, 1, 12);
    // The span counts whole 24-hour periods, not dates: 23 hours after noon is already the next
    // date, yet gives 0. Minus 25 hours gives -1, so the division goes toward zero.
    EXPECT_EQ(SystemClock::DaySpan(start.AddSeconds(int64_t{23 * 3600}), start), 0);
    EXPECT_EQ(SystemClock::DaySpan(start.AddSeconds(int64_t{-25 * 3600}), start), -1);
    EXPECT_FALSE(SystemClock::SameDay(0, 86400));
    EXPECT_TRUE(SystemClock::SameDay(0, 86399));
    EXPECT_EQ(SystemClock::Get0ClockOfUtcTime(At(2024, 3, 7, 15, 4, 5)), At(2024, 3, 7).ToUnixSeconds());
    EXPECT_EQ(SystemClock::SecondToDateTime(86400.5), At(1970, 1, 2).AddMilliseconds(500));
}

TEST_F(SystemClockTest, ServerTimeFollowsTheHeartbeatOnRealTime) {
    SystemClock::Inst()->Init();
    EXPECT_EQ(SystemClock::ServerTime(), 0);
    ServerDataManager::Inst()->heartBeatInfo()->serverTime = 1'700'000'000;
    StepFrames(1);
    EventUtil::EventDispatcher::TriggerEvent(EventKey::HeartBeat);
    engine::Time::SetTimeScale(0);  // real time, not game time
    // 600 frames are ten real seconds, added to the value taken over at the heartbeat.
    StepFrames(600);
    EXPECT_EQ(SystemClock::ServerTime(), 1'700'000'010);
}

TEST_F(SystemClockTest, TickFiresOncePerSecondAndCatchesUpInLongFrames) {
    int ticks = 0;
    SystemClock::Inst();
    SystemClock::AddListener(engine::Action([&] { ++ticks; }));
    StepFrames(59);
    EXPECT_EQ(ticks, 0);
    StepFrames(1);
    EXPECT_EQ(ticks, 1);
    StepFrames(120);
    EXPECT_EQ(ticks, 3);
    StepFrames(1, 3.0);
    EXPECT_EQ(ticks, 6) << "one long frame fires every whole second it brings";
}

TEST_F(SystemClockTest, ThrowingTickListenerEndsThatFramesTicks) {
    int later = 0;
    SystemClock::Inst();
    SystemClock::AddListener(engine::Action([] { throw std::runtime_error("tick failed"); }));
    SystemClock::AddListener(engine::Action([&] { ++later; }));
    // 2.5 seconds hold two whole ones. The first throws, which skips the later listener and also
    // the second tick, hence a single logged exception.
    StepFrames(1, 2.5);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(log_->Count(engine::LogLevel::Exception), 1u);
    // The second whole second of that frame is still banked and fires next frame.
    SystemClock::OnSecond.erase(SystemClock::OnSecond.begin());
    // A frame of zero length brings no time of its own, so this tick can come only from the banked
    // second.
    StepFrames(1, 0.0);
    EXPECT_EQ(later, 1);
}

TEST_F(SystemClockTest, ListenerRemovalTakesTheLastOccurrence) {
    int a = 0;
    engine::Action l([&] { ++a; });
    SystemClock::AddListener(l);
    SystemClock::AddListener(l);
    SystemClock::RemoveListener(l);
    SystemClock::RemoveListener(engine::Action([] {}));
    EXPECT_EQ(SystemClock::OnSecond.size(), 1u);
}

class TimedCallTest : public testsupport::EngineTest {
protected:
    class Host final : public engine::Component {};
};

TEST_F(TimedCallTest, ZeroDelayRunsInALaterFrame) {
    auto* host = engine::Node::Create("host")->AddComponent<Host>();
    int calls = 0;
    TimeSheduler::Schedule(host, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TimeSheduler::behaviour.Get(), host);
    StepFrames(1);
    EXPECT_EQ(calls, 1);
    StepFrames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimedCallTest, TaskDiesWithItsHostButDelayCallSurvivesScenes) {
    auto* host = engine::Node::Create("host")->AddComponent<Host>();
    int hostCalls = 0, managerCalls = 0;
    TimeSheduler::Schedule(host, 0.8f, [&] { ++hostCalls; });
    RoutineManager::Inst()->DelayCall([&] { ++managerCalls; }, 0.8f);
    GetEngine().RegisterScene("Other", [] {});
    GetEngine().LoadScene("Other");
    // One second passes, beyond both 0.8 second delays, so the host's call is really lost and not
    // just late.
    StepFrames(60);
    EXPECT_EQ(hostCalls, 0);
    EXPECT_EQ(managerCalls, 1);
}
