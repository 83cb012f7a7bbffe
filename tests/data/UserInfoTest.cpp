/*
 * Checks how goods, lives, level progress and the per-level record behave when they are changed
 * through UserInfo, with the results read back raw from StorageUserInfo. Lives and coins are plain
 * entries in the same goods map, so a test often plants a count directly in the storage and then
 * calls UserInfo to see which rule applies. SetUp pins the clock, loads small goods and constants
 * tables and marks the storage as initialised, without which the members throw. Time moves by hand
 * through WallClock, which lets the tests pin down the exact second at which an infinite-life
 * period begins and ends.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/DataManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/WallClock.h"
#include "home/MLife.h"
#include "home/MLifeManager.h"
#include "tables/Table.h"
#include "support/EngineFixture.h"

using EventUtil::EventDispatcher;
using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

namespace {

// These ids must agree with the JSON given to GoodsId in SetUp, because the code under test finds
// its goods through that table.
constexpr int kCoin = 1, kEnergy = 2, k1H = 11, k6H = 12, k12H = 13, k24H = 14;
constexpr int kNow = 1'700'000'000;

class UserInfoTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Periods and count-downs are stamped with the current second, so a fixed clock is what
        // makes exact comparisons with kNow possible.
        engine::WallClock::SetFixed(kNow);
        Table::GoodsId.Init(R"({"Coin":1,"Energy":2,"InfiniteEnergy1H":11,"InfiniteEnergy6H":12,
            "InfiniteEnergy12H":13,"InfiniteEnergy24H":14,"Rocket":101,"Bomb":102,"RainbowBall":103,
            "Hammer":201,"Cropper":202,"Weight":203,"Tornado":205})");
        // The tests lean on these values: 5 is both the cap and the full mark for lives, 500 is
        // what a new profile gets in coins, and 3 caps the win-streak reward level.
        Table::GameConst.Init(R"({"default_life":5,"default_coin":500,"continuedWin_maxBouns":3})");
        StorageManager::Inst()->SetInitedForTest(true);
    }
    void TearDown() override {
        // The coin test registers a listener that holds a local vector by reference. It has to
        // leave the router here, or a later goods change would call into a dead stack frame.
        EventDispatcher::TheRouter().erase(StorageUserInfo::StorageUserInfo_Change_GoodsCount);
        EngineTest::TearDown();
    }

    UserInfo* Info() { return DataManager::Inst()->userInfo(); }
    StorageUserInfo* User() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }
    // Reads the saved count itself, past any rule that UserInfo applies.
    int Stored(int goodsId) { return User()->GoodsCount().Item(goodsId); }
    // Grows with counted writes, so an unchanged value shows that a call wrote nothing through the
    // counted setters.
    uint64_t Version() { return StorageManager::Inst()->LocalVersion(); }
};

TEST_F(UserInfoTest, MembersFailBeforeTheStorageIsInitialised) {
    StorageManager::Inst()->SetInitedForTest(false);
    // One getter and one setter are tried, because reading needs the initialised storage as much
    // as writing does.
    EXPECT_THROW(Info()->Coins(), std::runtime_error);
    EXPECT_THROW(Info()->Level(5), std::runtime_error);
}

TEST_F(UserInfoTest, InfiniteLifeGoodsStartAPeriodAndFillTheLives) {
    User()->GoodsCount().Item(kEnergy, 2);
    // Two goods of 6 hours give 2 * 21600 = 43200 seconds. The goods are used up at once: the
    // stored count ends at 0 though its key stays, while NewGoods still reports the 2 that were
    // granted.
    Info()->ChangeGoodsCount(k6H, 2);
    EXPECT_EQ(User()->InfiniteLifeStartTime(), kNow);
    EXPECT_EQ(User()->InfiniteLifeTimeSpan(), 43200);
    EXPECT_EQ(Info()->Energy(), 5) << "the period does not run yet in its first second";
    EXPECT_EQ(Stored(k6H), 0);
    EXPECT_TRUE(User()->GoodsCount().ContainsKey(k6H));
    EXPECT_EQ(Info()->NewGoods(), (std::map<int, int>{{k6H, 2}}));
    EXPECT_FALSE(MLifeManager::Inst()->InfiniteLife());

    // Within the same second the period is not running yet: a second grant starts it anew.
    Info()->ChangeGoodsCount(k1H, 1);
    // The new span of 3600 replaces the 43200 instead of adding to it, since no period was running
    // at the moment of the grant.
    EXPECT_EQ(User()->InfiniteLifeTimeSpan(), 3600);

    // One second after the start the period runs, and a grant now extends it: the start stays at
    // kNow, the span becomes 3600 + 43200 = 46800, and the lives are left at 3 instead of being
    // filled. NewGoods adds up across grants, 2 + 2 = 4.
    engine::WallClock::Advance(1);
    ASSERT_TRUE(MLifeManager::Inst()->InfiniteLife());
    User()->GoodsCount().Item(kEnergy, 3);
    Info()->ChangeGoodsCount(k6H, 2);
    EXPECT_EQ(User()->InfiniteLifeStartTime(), kNow);
    EXPECT_EQ(User()->InfiniteLifeTimeSpan(), 3600 + 43200);
    EXPECT_EQ(Info()->Energy(), 3);
    EXPECT_EQ(Info()->NewGoods()[k6H], 4);

    // A period runs while the elapsed time is above 0 and at most the span, so second 46800 is
    // inside and second 46801 is outside.
    engine::WallClock::SetFixed(kNow + 3600 + 43200);
    EXPECT_TRUE(MLifeManager::Inst()->InfiniteLife()) << "the last second still counts";
    engine::WallClock::Advance(1);
    EXPECT_FALSE(MLifeManager::Inst()->InfiniteLife());
}

TEST_F(UserInfoTest, EachInfiniteLifeGoodHasItsLength) {
    struct Case {
        int id, count, seconds;
    } cases[] = {{k1H, 3, 10800}, {k6H, 1, 21600}, {k12H, 1, 43200}, {k24H, 2, 172800}, {k24H, -1, 0}};
    for (auto& c : cases) {
        // A start at 0 lies far in the past, so no period is running and the span is set afresh.
        // Otherwise the cases would add to one another.
        User()->InfiniteLifeStartTime(0);
        // The span is the count times the length of the good, for example 3 * 3600 = 10800 or 2 *
        // 86400 = 172800. A negative count gives 0, not a negative span.
        Info()->SetGoodsCount(c.id, c.count);
        EXPECT_EQ(User()->InfiniteLifeTimeSpan(), c.seconds) << c.id << " x" << c.count;
        EXPECT_EQ(Stored(c.id), 0) << c.id;
    }
}

TEST_F(UserInfoTest, LifeChangesAreIgnoredDuringAPeriodAndStartTheCountDownFromFull) {
    User()->GoodsCount().Item(kEnergy, 5);
    // Ten seconds into a period of 3600 seconds, both the loss and the gain of a life are dropped,
    // and no count-down starts.
    User()->InfiniteLifeStartTime(kNow - 10);
    User()->InfiniteLifeTimeSpan(3600);
    Info()->ChangeEnergy(-1, WrenfoldPos::EnterLevelCostEnergy);
    Info()->ChangeEnergy(+1, WrenfoldPos::Unknown);
    EXPECT_EQ(Info()->Energy(), 5);
    EXPECT_EQ(User()->CountDownTime(), 0);

    // A span of 0 ends the period, so the same call now takes a life. Going from 5 to 4 leaves the
    // full mark, which stamps the count-down with the current second.
    User()->InfiniteLifeTimeSpan(0);
    Info()->ChangeEnergy(-1, WrenfoldPos::EnterLevelCostEnergy);
    EXPECT_EQ(Info()->Energy(), 4);
    EXPECT_EQ(User()->CountDownTime(), kNow);

    // Below full no new count-down; a count-down start in the future is kept.
    User()->CountDownTime(kNow + 50);
    Info()->ChangeEnergy(-1);
    EXPECT_EQ(User()->CountDownTime(), kNow + 50);
    // Going from 5 to 2 leaves the full mark again, yet the stamp stays because it already lies in
    // the future.
    Info()->Energy(5);
    Info()->Energy(2);
    EXPECT_EQ(User()->CountDownTime(), kNow + 50);
}

TEST_F(UserInfoTest, LivesAreClampedToTheMaximum) {
    // The count-down starts when the lives were at 5 or more and end below 5. That is why 6 to 5
    // leaves it alone while 5 to 4 starts it, and why a write of -3 from 5 is stored as 0 and
    // starts it too.
    struct Case {
        int before, write, stored;
        bool countDown;
    } cases[] = {{0, 9, 5, false}, {3, -3, 0, false}, {5, 9, 5, false}, {6, 5, 5, false}, {5, 4, 4, true},
                 {5, -3, 0, true}};
    for (auto& c : cases) {
        User()->GoodsCount().Item(kEnergy, c.before);
        // The value 1 is a past time that differs from kNow, so the check can tell a kept stamp
        // from a new one.
        User()->CountDownTime(1);
        Info()->Energy(c.write);
        EXPECT_EQ(Stored(kEnergy), c.stored) << c.before << " -> " << c.write;
        EXPECT_EQ(User()->CountDownTime(), c.countDown ? kNow : 1) << c.before << " -> " << c.write;
    }
}

TEST_F(UserInfoTest, LevelStreakAndGuides) {
    // Taken before the first read of the level, because that read itself stores the starting level
    // and raises the version by one.
    const uint64_t before = Version();
    EXPECT_EQ(Info()->Level(), 1);
    EXPECT_EQ(User()->Level(), 1);
    EXPECT_EQ(Version(), before + 1) << "the read writes 1 through the counted setter";
    Info()->Level(7);
    EXPECT_EQ(Info()->Level(), 7);

    // A negative streak is stored as 0. A streak of 7 gives reward level 3, the cap from the
    // constants table, while 2 is below the cap and passes unchanged.
    Info()->ContinuedWinCount(-2);
    EXPECT_EQ(User()->continuedWinCount(), 0);
    Info()->ContinuedWinCount(7);
    EXPECT_EQ(Info()->CurrentContinuedWinRewardLevel(), 3);
    EXPECT_EQ(Info()->getContinuedWinRewardLevel(2), 2);

    Info()->SaveGuide(4);
    // Saving a guide twice keeps one entry, and the list stays in the order of first saving.
    Info()->SaveGuide(4);
    Info()->SaveGuide(9);
    EXPECT_EQ(Info()->AlreadyGuide().Items(), (std::vector<int>{4, 9}));

    Info()->SetLevelScore(3, 100);
    // The last score wins even when it is lower; no best score is kept.
    Info()->SetLevelScore(3, 40);
    EXPECT_EQ(User()->LevelScore().Item(3), 40);
}

TEST_F(UserInfoTest, CoinsAreGoodsWithoutABoundAndEveryChangeIsAnnounced) {
    std::vector<std::vector<int>> events;
    EventDispatcher::AddEventListener<int, int, int>(
        StorageUserInfo::StorageUserInfo_Change_GoodsCount,
        engine::Delegate<void(int, int, int)>([&](int id, int old, int now) { events.push_back({id, old, now}); }));
    // AddCoin changes the balance without an entry in NewGoods, whereas ChangeGoodsCount records
    // its -100 there. The balance goes from 0 to 30 to -70, and both steps are announced as id,
    // old count and new count.
    Info()->AddCoin(30);
    Info()->ChangeGoodsCount(kCoin, -100, WrenfoldPos::BuyItemCostCoin);
    EXPECT_EQ(Info()->Coins(), -70);
    EXPECT_EQ(Info()->NewGoods(), (std::map<int, int>{{kCoin, -100}}));
    EXPECT_EQ(events, (std::vector<std::vector<int>>{{kCoin, 0, 30}, {kCoin, 30, -70}}));
}

TEST_F(UserInfoTest, DefaultValuesOnceForANewProfile) {
    DataManager::Inst()->SetDefaultValue();
    // Seven goods start at 0, lives at default_life and coins at default_coin. The infinite-life
    // goods get no entry at all.
    std::map<int, int> expected = {{201, 0}, {202, 0}, {203, 0}, {205, 0}, {101, 0}, {102, 0},
                                   {103, 0}, {kEnergy, 5}, {kCoin, 500}};
    EXPECT_EQ(User()->GoodsCount().Items(), expected);
    EXPECT_TRUE(User()->HasSetDefault());
    EXPECT_EQ(User()->Level(), 1);
    auto* account = StorageManager::Inst()->GetStorage<StorageAccountInfo>();
    EXPECT_EQ(account->InstallTime(), kNow);

    Info()->AddCoin(-200);
    const uint64_t version = Version();
    engine::WallClock::Advance(100);
    // The second call must find the profile already set up and write nothing: the version holds,
    // the coins stay at 500 - 200 = 300, and the install time isn't moved to the later clock.
    DataManager::Inst()->SetDefaultValue();
    EXPECT_EQ(Version(), version);
    EXPECT_EQ(Info()->Coins(), 300);
    EXPECT_EQ(account->InstallTime(), kNow);
}

TEST_F(UserInfoTest, LevelRecordCountsUsesAndTakesTheCoinsAtTheStart) {
    auto* record = DataManager::Inst()->ChangedDataInLevel();
    Info()->AddCoin(250);
    // Good 201 is used twice and taken back once, which leaves 1. Good 202 drops to 0 and loses
    // its entry, and taking back 999, which was not used, adds none.
    record->AddInLevelGoodsUseCount(201);
    record->AddInLevelGoodsUseCount(201);
    record->AddInLevelGoodsUseCount(202);
    record->ReduceInLevelGoodsUseCount(202);
    record->ReduceInLevelGoodsUseCount(201);
    record->ReduceInLevelGoodsUseCount(999);
    EXPECT_EQ(record->InLevelUsedGoods(), (std::map<int, int>{{201, 1}}));
    record->AddPreLevelGoodsUseCount(101);
    record->AddBuyLifeCount();
    record->AddWatchAdCount();
    record->AddWheelGotLifeCount();
    EXPECT_EQ(record->BuyLifeCount() + record->WatchAdCount() + record->WheelGotLifeCount(), 3);

    // Clear empties both maps, zeroes the three life counters and takes the present coin balance
    // as the one at the level's start.
    record->Clear();
    EXPECT_TRUE(record->InLevelUsedGoods().empty() && record->PreLevelUsedGoods().empty());
    EXPECT_EQ(record->BuyLifeCount() + record->WatchAdCount() + record->WheelGotLifeCount(), 0);
    EXPECT_EQ(record->CoinNumAtLevelStart(), 250);
}

}  // namespace
