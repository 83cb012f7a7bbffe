#include <gtest/gtest.h>

#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/UserInfo.h"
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
    for (const Case& c : {Case{2, 4000, 4, 3600, 1400}, Case{4, 10000, 5, 1800, 800}, Case{3, 1000, 3, 0, 800},
                          Case{1, -100, 1, 0, 1900}}) {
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
    user()->Energy(1);
    lives()->PassOneSecond();
    EXPECT_EQ(user()->Energy(), 1);
    EXPECT_EQ(lives()->RemainInfiniteSecond, 3590);
}

}  // namespace
