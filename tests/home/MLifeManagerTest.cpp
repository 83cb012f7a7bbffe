/*
 * Checks how lives come back over time, how a period of unlimited lives runs and ends, and what a
 * player finds after the app was closed. The tests set the lives, the start of the countdown and
 * the wall clock, call PassOneSecond() or let the clock's tick do it, and read the lives, the
 * remaining wait and the start back. The numbers rest on the fixture's maximum of 5 lives and
 * period of 1800 seconds.
 */
#include <gtest/gtest.h>

#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "home/MLife.h"
#include "home/MLifeManager.h"
#include "support/EngineFixture.h"
#include "tables/Table.h"

namespace {

constexpr int kNow = 1'700'000'000;

class MLifeManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::WallClock::SetFixed(kNow);
        Table::GoodsId.Init(R"({"Coin":1,"Energy":2,"InfiniteEnergy1H":11,"InfiniteEnergy6H":12,
            "InfiniteEnergy12H":13,"InfiniteEnergy24H":14})");
        Table::GameConst.Init(R"({"default_life":5,"life_time":1800})");
        // Marks the storage as ready without Init(), which the restart tests call to read a saved
        // profile.
        Framework::Storage::StorageManager::Inst()->SetInitedForTest(true);
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    MLifeManager* lives() { return MLifeManager::Inst(); }
};

TEST_F(MLifeManagerTest, ATickGivesBackTheLivesOfThePassedPeriodsUpToTheMaximum) {
    struct Case {
        int lives, startAgo;
        int livesAfter, startMoved, remain;
    };
    // With 2 lives and 4000 seconds, two periods give 4 lives, the start moves by 3600 and the 400
    // left over leave a wait of 1400. With 4 lives and 10000 seconds, one life fills up, so the
    // start moves by one period although five have passed. A start 100 seconds ahead of the clock
    // is pulled back to now, with a full wait of 1800.
    for (const Case& c : {Case{2, 4000, 4, 3600, 1400}, Case{4, 10000, 5, 1800, 800}, Case{3, 1000, 3, 0, 800},
                          Case{1, -100, 1, -100, 1800}}) {
        SCOPED_TRACE(c.startAgo);
        user()->Energy(c.lives);
        lives()->life.CountDownTime(kNow - c.startAgo);
        lives()->PassOneSecond();
        EXPECT_EQ(user()->Energy(), c.livesAfter);
        EXPECT_EQ(lives()->life.CountDownTime(), kNow - c.startAgo + c.startMoved);
        EXPECT_EQ(lives()->GetCurCD(), c.remain);
    }
}

TEST_F(MLifeManagerTest, TheClockTicksTheManagerOnceItExists) {
    SystemClock::Inst();
    user()->Energy(0);
    lives()->life.CountDownTime(kNow - 1800 * 2 - 5);
    // PassOneSecond() is not called here, so the two lives for 3605 seconds must come through the
    // clock's tick. The wall clock stands still, so a further tick adds nothing.
    StepFrames(70);  // past the clock's next whole second
    EXPECT_EQ(user()->Energy(), 2);
}

TEST_F(MLifeManagerTest, FullLivesOrAnInfinitePeriodGiveNothing) {
    user()->Energy(5);
    lives()->life.CountDownTime(kNow - 100000);
    lives()->PassOneSecond();
    EXPECT_EQ(user()->Energy(), 5);

    lives()->life.AddInfiniteLife(3600, WrenfoldPos::Unknown);
    engine::WallClock::Advance(10);
    // Starting the period has filled the lives, so they are lowered after it; the 1 must then
    // survive the tick.
    user()->Energy(1);
    lives()->PassOneSecond();
    EXPECT_EQ(user()->Energy(), 1);
    EXPECT_EQ(lives()->RemainInfiniteSecond, 3590);
}

TEST_F(MLifeManagerTest, AClockSetBackGivesNothingFreeAndNeverAWaitOfMoreThanOnePeriod) {
    user()->Energy(2);
    lives()->life.CountDownTime(kNow - 1000);
    lives()->PassOneSecond();
    ASSERT_EQ(lives()->GetCurCD(), 800);
    // The start lies at kNow - 1000. One second back leaves 999 seconds elapsed, 1000 back leaves
    // none, and 30 days back puts the start in the future, from where it is moved to the current
    // clock. Each time another 1800 seconds bring exactly one life.
    for (int back : {1, 1000, 86400 * 30}) {
        SCOPED_TRACE(back);
        engine::WallClock::SetFixed(kNow - back);
        lives()->PassOneSecond();
        EXPECT_EQ(user()->Energy(), 2);
        EXPECT_GT(lives()->GetCurCD(), 0);
        EXPECT_LE(lives()->GetCurCD(), 1800);
        engine::WallClock::SetFixed(kNow - back + 1800);
        lives()->PassOneSecond();
        EXPECT_EQ(user()->Energy(), 3) << "one period after the set-back clock, one life";
        user()->Energy(2);
        lives()->life.CountDownTime(kNow - 1000);
    }
}

TEST_F(MLifeManagerTest, AnInfinitePeriodRunsFromTheNextSecondAndEndsOnTime) {
    user()->Energy(2);
    lives()->life.AddInfiniteLife(3600, WrenfoldPos::Unknown);
    EXPECT_EQ(user()->Energy(), 5) << "the period fills the lives";
    struct Case {
        int at;
        bool running;
        int remain;
    };
    // The period covers the seconds 1 to 3600 after its start: at 0 it does not run yet, at 3600
    // it still runs with 0 remaining, and at 3601 it is over.
    for (const Case& c : {Case{0, false, 0}, Case{1, true, 3599}, Case{3600, true, 0}, Case{3601, false, 0}}) {
        SCOPED_TRACE(c.at);
        engine::WallClock::SetFixed(kNow + c.at);
        // Cleared so that the value read after the tick cannot be left over from the case before.
        lives()->RemainInfiniteSecond = 0;
        EXPECT_EQ(lives()->InfiniteLife(), c.running);
        lives()->PassOneSecond();
        EXPECT_EQ(lives()->RemainInfiniteSecond, c.remain);
        user()->ChangeEnergy(-1);
        EXPECT_EQ(user()->Energy(), c.running ? 5 : 4) << "a running period makes a start cost nothing";
        user()->Energy(5);
    }

    // The clock goes back into the first period, so both additions lengthen its span to three
    // hours and leave its start alone.
    engine::WallClock::SetFixed(kNow + 10);
    lives()->life.AddInfiniteLife(3600, WrenfoldPos::Unknown);
    lives()->life.AddInfiniteLife(3600, WrenfoldPos::Unknown);
    EXPECT_EQ(lives()->life.InfiniteLifeStartTime(), kNow) << "a running period is only lengthened";
    EXPECT_EQ(lives()->life.InfiniteLifeTimeSpan(), 3600 * 3);
    // A negative span is stored as 0.
    lives()->life.InfiniteLifeTimeSpan(-5);
    EXPECT_EQ(lives()->life.InfiniteLifeTimeSpan(), 0);
}

// The stored profile on disk, read again by a new engine as at the next start of the app.
class MLifeRestartTest : public MLifeManagerTest {
protected:
    // Turning memoryPrefs off keeps the preferences for the next engine. The tables are filled
    // again after each start, before Init() loads the profile.
    void Boot() {
        engine::EngineOptions options = Options();
        options.memoryPrefs = false;
        StartEngine(std::move(options));
        Table::GoodsId.Init(R"({"Coin":1,"Energy":2,"InfiniteEnergy1H":11,"InfiniteEnergy6H":12,
            "InfiniteEnergy12H":13,"InfiniteEnergy24H":14})");
        Table::GameConst.Init(R"({"default_life":5,"life_time":1800})");
        Framework::Storage::StorageManager::Inst()->Init();
    }
};

TEST_F(MLifeRestartTest, LivesMissedWhileTheGameWasClosedComeBackOnePerPeriodUpToTheMaximum) {
    Boot();
    user()->Energy(1);
    lives()->life.CountDownTime(kNow - 600);
    StepFrames(4, 1.0);  // the profile is saved a little after a change
    ASSERT_TRUE(engine::Prefs::HasKey(Framework::Storage::StorageManager::storageKey));

    struct Case {
        int closedFor;
        int lives;
    };
    // At closing, 600 seconds of the period had passed, so 1199 more fall one short and 1200 bring
    // a life. 1200 + 3600 make 5400 in all, three periods and hence 4 lives; a whole day stops at
    // 5.
    for (const Case& c : {Case{0, 1}, Case{1199, 1}, Case{1200, 2}, Case{1200 + 1800 * 2, 4}, Case{86400, 5}}) {
        SCOPED_TRACE(c.closedFor);
        engine::WallClock::SetFixed(kNow + c.closedFor);
        Boot();
        ASSERT_EQ(user()->Energy(), 1) << "the stored lives";
        lives()->PassOneSecond();
        EXPECT_EQ(user()->Energy(), c.lives);
        // Full lives have no wait to compare. Closed for 1199 seconds, the wait is 1800 - 1799,
        // one second.
        if (c.lives < 5) {
            EXPECT_EQ(lives()->GetCurCD(), 1800 - (600 + c.closedFor) % 1800);
        }
        // Back to the first run's profile for the next case.
        engine::WallClock::SetFixed(kNow);
        user()->Energy(1);
        lives()->life.CountDownTime(kNow - 600);
        StepFrames(4, 1.0);
    }
}

}  // namespace
