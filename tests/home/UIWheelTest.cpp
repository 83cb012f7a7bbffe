/*
 * Drives the prize wheel from draw to payout: the weighted pick, the free timer and daily
 * counters, the charge for a spin, the disc's motion and the goods panel that credits the prize.
 * Most tests open the wheel through the panel manager under a fixed clock, point it at a known
 * cell, press the button and step frames until the goods panel shows. The clock, the stored
 * profile and the ad switches are shared state, so tests set them before opening a wheel. The last
 * test reaches the wheel through the home screen's widget instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameConfig.h"
#include "core/SystemClock.h"
#include "data/AdManager.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/DailyWheelController.h"
#include "home/GoodsPanels.h"
#include "home/UIHome.h"
#include "home/UIHome2.h"
#include "home/UIWheel.h"
#include "home/WheelTools.h"
#include "screens/GameFailPanel.h"
#include "screens/UITutorialPanel.h"
#include "sdk/AdNetwork.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/PanelTestKit.h"
#include "ui/PopStackManager.h"
#include "ui/TipMessage.h"
#include "ui/UIModuleEnum.h"

namespace {

using Framework::Tables::TableWheels;
using Type = WheelTools::WheelType;

// 2026-03-07 12:00:00 UTC.
constexpr int kNoon = 1'772'884'800;
constexpr int kDay = 86400;

std::string L(const char* key) {
    // Expected texts come from the language table as well, so the checks hold for whichever
    // language is current.
    return LanguageTool::Get(std::string(key));
}

WheelTools::Cells Weights(const std::vector<int>& weights) {
    WheelTools::Cells cells;
    for (size_t i = 0; i < weights.size(); ++i) {
        auto cell = std::make_shared<TableWheels>();
        cell->Id = static_cast<int>(i) + 1;
        cell->GoodsId = 1;
        // The amount tells the cells apart: cell 0 pays 10, cell 3 pays 40. A test can therefore
        // read from the prize alone which cell was paid.
        cell->Num = 10 * (static_cast<int>(i) + 1);
        cell->Weight = weights[i];
        cells.push_back(cell);
    }
    return cells;
}

// The smaller angle between two directions, in degrees.
float AngleGap(float a, float b) {
    // fmod keeps the sign of a - b, hence the fabs. For 350 and 10 the remainder is 340 and the
    // smaller way round is 20. For -315 and 45 it is 0, because they are the same direction one
    // turn apart.
    const float d = std::fabs(std::fmod(a - b, 360.0f));
    return std::min(d, 360.0f - d);
}

Framework::Storage::StorageUserInfo* Stored() {
    return Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
}

// The shipped content and tables, the profile in memory; the wheel opened by the manager.
class UIWheelTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(kNoon);
        // A last spin at time 0 lies far longer ago than the recover time, so each test begins
        // with the free wheel free unless it sets another start.
        Stored()->FreeWheelStarTime(0);
    }
    void TearDown() override {
        // Both switches are global and one test turns them off and on per case. They are put back
        // before the base teardown so that the next test does not inherit a failing video.
        GameConfig::Inst()->RewardSucess = false;
        sdk::ads::AdNetwork::SetAvailable(true);
        PanelTest::TearDown();
    }
    UserInfo* User() { return DataManager::Inst()->userInfo(); }
    void SetCoins(int coins) { User()->SetGoodsCount(Table::GoodsId.Coin(), coins); }

    UIWheel* Open(WheelTools::Cells cells, Type type, int freeSpins) {
        auto* wheel = dynamic_cast<UIWheel*>(
            Manager()->ShowUI(UIWheel::kPath, false, {std::move(cells), type, freeSpins}));
        // Two frames let the panel start before a test reads its fields. The cast gives null if
        // the manager returned no UIWheel, which the callers check with an ASSERT.
        StepFrames(2);
        return wheel;
    }
    // The next spin lands on cell target.
    static void Aim(UIWheel& wheel, int target) {
        // The target decides where the disc stops and the result decides what is paid, so both
        // must change together. Call this before the click, which uses the values already set. The
        // clear removes the prize drawn earlier, which would otherwise be paid as well.
        wheel.target = target;
        const auto& cell = *wheel.wheelRewards[static_cast<size_t>(target)];
        wheel.result.clear();
        wheel.result[cell.GoodsId] = cell.Num;
    }
    UIGainGoodsPanel* Gain() {
        return dynamic_cast<UIGainGoodsPanel*>(Manager()->GetUI(UIGainGoodsPanel::kPath));
    }
    // Steps until the disc has stopped and the goods panel shows.
    UIGainGoodsPanel* SpinOut(int maxFrames = 60 * 10) {
        for (int i = 0; i < maxFrames; ++i) {
            StepFrames(1);
            // A goods panel left from the previous spin may still be closing, and it must not pass
            // for the new one. If no panel comes within the frame budget the result is null, so
            // callers assert on it.
            if (auto* gain = Gain(); gain && !gain->IsCloseing()) return gain;
        }
        return nullptr;
    }
    static bool IsOpen(BaseUI* panel) {
        return panel && !panel->IsCloseing() && panel->GetNode()->ActiveInHierarchy();
    }
    bool WheelOpen() {
        auto* ui = Manager()->GetUI(UIWheel::kPath);
        // A panel that is still playing its close counts as closed, even while the manager can
        // still find it.
        return ui && !ui->IsCloseing();
    }
    static std::string SpinText(UIWheel& wheel) {
        auto label = ChildComponent<engine::ui::Label>(wheel.StopBtn->GetNode(), "Text");
        // The placeholder turns a missing label into a readable mismatch instead of a crash.
        return label ? label->Text() : "<none>";
    }
};

TEST(WheelDraw, TheFirstCellWhoseRunningWeightReachesRTimesTheSum) {
    struct Case {
        std::vector<int> weights;
        float r;
        int cell;
    };
    // With weights 30, 10, 20 the sum is 60. At r = 0.51 the threshold is 30.6, and the running
    // totals 30, 40 first reach it at cell 1. At 0.67 it is 40.2, which only the total 60 reaches,
    // at cell 2. A cell of weight 0 adds nothing to the total, so 5, 0, 5 jumps from cell 0 to
    // cell 2. An empty list also gives 0, so a caller must check for cells before using the index.
    const Case cases[] = {
        {{0, 0, 5}, 0.0f, 0},  // a draw of exactly 0 picks the first cell even with weight 0
        {{0, 0, 5}, 0.01f, 2},
        {{0, 0, 5}, 1.0f, 2},
        {{30, 10, 20}, 0.0f, 0},
        {{30, 10, 20}, 0.5f, 0},  // threshold 30 = running total of the first cell
        {{30, 10, 20}, 0.51f, 1},
        {{30, 10, 20}, 0.67f, 2},
        {{30, 10, 20}, 1.0f, 2},
        {{5, 0, 5}, 0.5f, 0},
        {{5, 0, 5}, 0.51f, 2},
        {{7}, 1.0f, 0},
        {{}, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " over " << c.weights.size() << " cells");
        EXPECT_EQ(WheelTools::getLuckyGrid(Weights(c.weights), c.r), c.cell);
    }
}

TEST_F(UIWheelTest, EachShippedWheelHasEightCellsInFileOrderAndAnUnknownWheelNone) {
    for (int id : {1, 2, 3}) {
        const auto cells = WheelTools::GetWheel(id);
        ASSERT_EQ(cells.size(), 8u) << id;
        // Strictly rising ids prove both the order and that no row appears twice.
        for (size_t i = 1; i < cells.size(); ++i) EXPECT_LT(cells[i - 1]->Id, cells[i]->Id);
        for (const auto& cell : cells) {
            EXPECT_EQ(cell->WheelId, id);
            EXPECT_GT(cell->Weight, 0);
            EXPECT_TRUE(goodsui::KnownGoods(cell->GoodsId, "test")) << cell->GoodsId;
        }
    }
    EXPECT_TRUE(WheelTools::GetWheel(9).empty());
    EXPECT_TRUE(log_->ContainsSubstring("wheel 9 has no rows")) << "an empty wheel is logged";
    // A text equal to its own key is taken as a missing translation, in either language.
    for (const char* key : {"spin", "back_tomorrow", "reach", "lucky_wheel", "wheel_des", "booster_wheel"})
        for (auto lang : {LanguageTool::LangType::EN, LanguageTool::LangType::CHN})
            EXPECT_NE(LanguageTool::Get(std::string(key), lang), key) << key;
}

TEST_F(UIWheelTest, TheDiscStopsWithTheDrawnCellAtTheTopAfterTurningClockwise) {
    SetCoins(0);
    // The loop below spins nine times and 99 free spins cover them all. With no coins in the
    // profile, a spin that was charged could not start.
    UIWheel* wheel = Open(Weights({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), Type::CommonWheel, 99);
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->items.size(), 8u) << "ten rows: only the first eight are shown";
    ASSERT_EQ(wheel->wheelRewards.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        const engine::Node* item = wheel->items[static_cast<size_t>(i)].Get();
        EXPECT_EQ(item->Parent(), wheel->TurnRect.Get());
        // Cells are laid out clockwise, hence the minus sign: cell 3 sits at -135 degrees. Turning
        // the disc by +135, or equally by -225, brings it upright under the pointer.
        EXPECT_NEAR(item->LocalEulerAngles().z, -45.0f * i, 1e-3f) << i;
    }
    for (int target : {3, 0, 7, 1, 5, 2, 6, 4, 3}) {
        SCOPED_TRACE(target);
        Aim(*wheel, target);
        // Between spins the counted angle is folded into one turn, above -360 and up to 0. Each
        // spin therefore starts from a small number, however many went before.
        const float before = wheel->sumDistance;
        EXPECT_GT(before, -360.0f);
        EXPECT_LE(before, 0.0f);
        wheel->OnSpinClick();
        EXPECT_TRUE(wheel->spining && wheel->clickSpin);
        StepFrames(60);  // the accelerating second
        ASSERT_TRUE(wheel->stoping);
        EXPECT_FLOAT_EQ(wheel->curSpeed, -UIWheel::MaxSpeed);
        // The distance is negative because the disc turns clockwise, so the sign is flipped for
        // the bounds. They are one turn plus one cell, 360 + 45, and three full turns, with a
        // hundredth of a degree for rounding.
        const float turned = -wheel->stopDistance;  // still to turn while decelerating
        EXPECT_GE(turned, 405.0f - 1e-2f);
        EXPECT_LE(turned, 1080.0f + 1e-2f);
        UIGainGoodsPanel* gain = SpinOut();
        ASSERT_NE(gain, nullptr);
        // For target 3 the wanted angle is 135. A counted -225 differs from it by exactly one
        // turn, so the gap is 0.
        EXPECT_NEAR(AngleGap(wheel->sumDistance, 45.0f * target), 0.0f, 1e-2f);
        EXPECT_NEAR(AngleGap(wheel->DiscAngle(), 45.0f * target), 0.0f, 1e-2f)
            << "the disc shows what was counted";
        EXPECT_TRUE(wheel->stop);
        EXPECT_FALSE(wheel->clickSpin);
        EXPECT_EQ(gain->goods.size(), 1u);
        EXPECT_EQ(gain->goods.at(1), 10 * (target + 1));
        gain->OnConfirm();
        StepFrames(2);
        EXPECT_TRUE(WheelOpen()) << "a common wheel stays for another spin";
    }
}

TEST_F(UIWheelTest, TheFreeWheelIsFreeAgainItsRecoverTimeAfterItsLastSpin) {
    const int recover = Table::GameConst.FreeWheelRecoverTime();
    ASSERT_GT(recover, 0);
    struct Case {
        int sinceLastSpin;
        int left;
        bool free;
    };
    // The time left is the recover time minus the time since the last spin, and the wheel is free
    // once that is 0 or less. It is not clamped: 500 seconds after recovery it reads -500, so code
    // that displays it must expect negative values.
    const Case cases[] = {{0, recover, false},
                          {1, recover - 1, false},
                          {recover - 1, 1, false},
                          {recover, 0, true},
                          {recover + 500, -500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceLastSpin);
        Stored()->FreeWheelStarTime(kNoon - c.sinceLastSpin);
        EXPECT_EQ(WheelTools::FreeWheelRecoverTime(), c.sinceLastSpin);
        EXPECT_EQ(WheelTools::FreeWheelLeftTime(), c.left);
        EXPECT_EQ(WheelTools::FreeWheelFree(), c.free);
        ASSERT_TRUE(FailPanelHooks::wheels);
        // The fail panel gets its state through this hook, which must agree with the direct calls
        // above.
        const FailPanelHooks::Wheels state = FailPanelHooks::wheels();
        EXPECT_EQ(state.freeWheelFree, c.free);
        EXPECT_EQ(state.freeWheelLeftTime, c.left);
    }
    WheelTools::UpdateFreeWheelStarTime();
    EXPECT_EQ(Stored()->FreeWheelStarTime(), kNoon);
}

TEST_F(UIWheelTest, DailyCountersRollOverAtMidnightUtcAndFollowTheClockBackwards) {
    const int midnight = kNoon + 12 * 3600;  // 2026-03-08 00:00:00 UTC
    const int limit = Table::GameConst.DailyAdWheelCountOneDay();
    // One video spin on the new day must still leave another, so the limit has to be above 1 for
    // the fourth step to hold.
    ASSERT_GT(limit, 1);
    struct Step {
        const char* what;
        int at;
        int useDaily, useVideo, useAd;
        bool daily, video;
        int videoCount, adCount;
    };
    // The steps build on each other and cannot be reordered. Counts are kept per day, not reset at
    // midnight: going back to five seconds before it finds the limit and the 2 again, and going
    // forward finds the single video spin of the new day.
    const Step steps[] = {
        {"a fresh day", midnight - 1, 0, 0, 0, true, true, 0, 0},
        {"the free spin and all video spins, a second before midnight", midnight - 1, 1, limit, 2, false,
         false, limit, 2},
        {"midnight: a new day", midnight, 0, 0, 0, true, true, 0, 0},
        {"one video spin on the new day", midnight + 10, 0, 1, 0, true, true, 1, 0},
        {"the clock goes back: the earlier day's counts", midnight - 5, 0, 0, 0, false, false, limit, 2},
        {"and forward again", midnight + 20, 0, 0, 0, true, true, 1, 0},
        {"a later day starts empty", midnight + kDay, 0, 0, 0, true, true, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        engine::WallClock::SetFixed(s.at);
        if (s.useDaily) WheelTools::useDailyWheel(s.useDaily);
        if (s.useVideo) WheelTools::useDailyAdWheel(s.useVideo);
        if (s.useAd) WheelTools::useAdWheel(s.useAd);
        EXPECT_EQ(WheelTools::hasDailyWheel(), s.daily);
        EXPECT_EQ(WheelTools::hasDailyAdWheel(), s.video);
        EXPECT_EQ(WheelTools::getDailyAdWheelCount(), s.videoCount);
        EXPECT_EQ(WheelTools::getAdWheelCount(), s.adCount);
        EXPECT_EQ(WheelTools::hasAdWheel(), s.adCount < Table::GameConst.AdWheelCountOneDay());
    }
}

TEST_F(UIWheelTest, EachSpinIsPaidAndCountedOnceAndThePrizeCreditedOnce) {
    const int cost = Table::GameConst.FreeWheelCostCoin();
    ASSERT_GT(cost, 0);
    const int since = 100;
    Stored()->FreeWheelStarTime(kNoon - since);
    // The purse holds the cost plus 30, so one charge leaves exactly 30. A second charge would
    // show in the balance or send the player to the shop.
    SetCoins(cost + 30);
    UIWheel* wheel = Open(WheelTools::GetWheel(2), Type::FreeWheel, 0);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->_coinCost, cost) << "a free wheel opened while not free costs coins";
    EXPECT_EQ(SpinText(*wheel), L("spin") + " " + std::to_string(cost));
    EXPECT_TRUE(wheel->coinImage->GetNode()->ActiveSelf());
    const int coinCell = 1;
    ASSERT_EQ(wheel->wheelRewards[coinCell]->GoodsId, Table::GoodsId.Coin());
    const int prize = wheel->wheelRewards[coinCell]->Num;
    // The prize is in coins as well, so one balance reveals both a double charge and a double
    // credit.
    Aim(*wheel, coinCell);
    // The clock moves five seconds after opening, which separates the time of the spin from the
    // time the wheel was opened. The timer must hold the former.
    engine::WallClock::SetFixed(kNoon + 5);
    wheel->StopBtn->Invoke();
    wheel->StopBtn->Invoke();  // a second tap while it turns
    StepFrames(10);
    wheel->OnSpinClick();
    EXPECT_EQ(User()->Coins(), 30) << "paid once";
    EXPECT_EQ(Stored()->FreeWheelStarTime(), kNoon + 5) << "a paid spin restarts the free timer";
    UIGainGoodsPanel* gain = SpinOut();
    ASSERT_NE(gain, nullptr);
    gain->OnConfirm();
    // A second confirm on the same panel must not pay again, since the credit belongs to the spin
    // and not to the press.
    gain->OnConfirm();
    EXPECT_EQ(User()->Coins(), 30 + prize) << "credited once";
    StepFrames(2);
    ASSERT_TRUE(WheelOpen()) << "a prize other than five moves keeps the fail-panel wheel";
    EXPECT_EQ(wheel->_coinCost, cost) << "the next spin is paid";
    EXPECT_EQ(wheel->freeCount, -1);

    // Short of coins: the shop, nothing charged or counted.
    SetCoins(cost - 1);
    // Four more seconds pass so that a refused spin that still touched the timer would leave kNoon
    // + 9 instead of kNoon + 5.
    engine::WallClock::SetFixed(kNoon + 9);
    wheel->StopBtn->Invoke();
    EXPECT_NE(Manager()->GetUI(UIModuleEnum::UIShop), nullptr);
    EXPECT_FALSE(wheel->clickSpin);
    EXPECT_EQ(User()->Coins(), cost - 1);
    EXPECT_EQ(Stored()->FreeWheelStarTime(), kNoon + 5);
}

TEST_F(UIWheelTest, EachWheelTypeCountsItsOwnSpinAndAVideoThatFailsCountsNothing) {
    struct Case {
        Type type;
        bool videoWorks;
        int daily, video, ad;
        bool freeTimer;
        bool spins;
    };
    // The three numbers are the daily, daily-video and video counts expected after one spin. A
    // common or free wheel raises none of them, and the free wheel alone stamps its timer. The
    // last two rows repeat the video wheels with the video failing: nothing is counted and the
    // disc stays still.
    const Case cases[] = {
        {Type::CommonWheel, true, 0, 0, 0, false, true}, {Type::FreeWheel, true, 0, 0, 0, true, true},
        {Type::DailyWheel, true, 1, 0, 0, false, true},  {Type::DailyAdWheel, true, 0, 1, 0, false, true},
        {Type::AdWheel, true, 0, 0, 1, false, true},     {Type::DailyAdWheel, false, 0, 0, 0, false, false},
        {Type::AdWheel, false, 0, 0, 0, false, false},
    };
    int day = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << (c.videoWorks ? " video" : " no video"));
        // Each case gets a day of its own, so the daily counters start at 0 without being reset by
        // hand.
        engine::WallClock::SetFixed(kNoon + kDay * ++day);
        Stored()->FreeWheelStarTime(0);
        GameConfig::Inst()->RewardSucess = c.videoWorks;
        sdk::ads::AdNetwork::SetAvailable(c.videoWorks);
        // The watch count carries over from case to case, so only its growth is compared. An
        // AdWheel video adds 1 to it, while a DailyAdWheel video adds nothing here.
        const int watched = DataManager::Inst()->ChangedDataInLevel()->WatchAdCount();
        SetCoins(500);
        UIWheel* wheel = Open(WheelTools::GetWheel(1), c.type, 1);
        ASSERT_NE(wheel, nullptr);
        const bool video = c.type == Type::AdWheel || c.type == Type::DailyAdWheel;
        EXPECT_EQ(wheel->adsImage->GetNode()->ActiveSelf(), video);
        EXPECT_FALSE(wheel->coinImage->GetNode()->ActiveSelf());
        EXPECT_EQ(SpinText(*wheel), L("spin"));
        wheel->StopBtn->Invoke();
        StepFrames(2);
        EXPECT_EQ(wheel->clickSpin, c.spins);
        EXPECT_EQ(User()->Coins(), 500) << "a free spin costs nothing";
        EXPECT_EQ(WheelTools::getDailyWheelCount(), c.daily);
        EXPECT_EQ(WheelTools::getDailyAdWheelCount(), c.video);
        EXPECT_EQ(WheelTools::getAdWheelCount(), c.ad);
        EXPECT_EQ(Stored()->FreeWheelStarTime() != 0, c.freeTimer);
        EXPECT_EQ(DataManager::Inst()->ChangedDataInLevel()->WatchAdCount() - watched,
                  c.type == Type::AdWheel && c.videoWorks ? 1 : 0);
        if (c.spins) {
            ASSERT_NE(SpinOut(), nullptr);
        }
        // The goods panel goes first, then the wheel beneath it. Neither is confirmed, so both
        // have to be closed here before the next case opens its own wheel. In the cases that never
        // spin there is no goods panel and the lookup skips it.
        for (const std::string& path : {UIGainGoodsPanel::kPath, UIWheel::kPath})
            if (BaseUI* panel = Manager()->GetUI(path)) Manager()->CloseUI(panel, nullptr, true);
        StepFrames(2);
    }
}

TEST_F(UIWheelTest, AWheelWithoutCellsClosesWithoutAPrizeAndItsOpenersRefuse) {
    // The wheel closes itself within the next frames, so the pointer is not used again and the
    // checks go through the manager.
    UIWheel* wheel = Open({}, Type::DailyWheel, 1);
    StepFrames(5);
    EXPECT_TRUE(log_->ContainsSubstring("UIWheel: no cells"));
    EXPECT_FALSE(WheelOpen());
    EXPECT_EQ(Gain(), nullptr);
    EXPECT_EQ(WheelTools::getDailyWheelCount(), 0);
    (void)wheel;

    // An empty wheel table: the fail panel's hook opens nothing.
    auto saved = TableWheels::GetAll();
    TableWheels::Items.clear();
    bool called = false;
    ASSERT_TRUE(FailPanelHooks::openWheel);
    // The first argument is not the table id: the two calls end up reading wheels 2 and 3, as the
    // log shows. An opener that finds no rows must also leave the callback alone, because there is
    // no prize to hand over.
    FailPanelHooks::openWheel(1, 1, [&called](const std::map<int, int>&) { called = true; });
    FailPanelHooks::openWheel(2, 1, [&called](const std::map<int, int>&) { called = true; });
    StepFrames(5);
    // The rows return before the checks, so a failed EXPECT does not leave later tests with an
    // empty table.
    TableWheels::Items = saved;
    EXPECT_FALSE(WheelOpen());
    EXPECT_FALSE(called);
    EXPECT_TRUE(log_->ContainsSubstring("wheel 2 has no rows"));
    EXPECT_TRUE(log_->ContainsSubstring("wheel 3 has no rows"));
}

TEST_F(UIWheelTest, WhileTheDiscTurnsTheCloseButtonAndTheBackKeyAreIgnored) {
    UIWheel* wheel = Open(WheelTools::GetWheel(1), Type::DailyWheel, 1);
    ASSERT_NE(wheel, nullptr);
    wheel->StopBtn->Invoke();
    StepFrames(30);
    ASSERT_TRUE(wheel->clickSpin);
    wheel->CloseBtn->Invoke();
    // Back reports true although nothing closes. The key is consumed, so it cannot go on to close
    // something else while the disc turns.
    EXPECT_TRUE(Manager()->Back()) << "the back key is taken";
    StepFrames(2);
    EXPECT_TRUE(WheelOpen());
    UIGainGoodsPanel* gain = SpinOut();
    ASSERT_NE(gain, nullptr) << "the prize still comes";
    const Dic_int_int goods = gain->goods;
    int handed = 0;
    // Set after the disc has stopped but before the confirm, and still called: the callback is
    // looked up when the prize is handed over, not when the spin starts.
    wheel->wheelCallback = [&handed](const Dic_int_int&) { ++handed; };
    gain->OnConfirm();
    StepFrames(30);
    EXPECT_FALSE(WheelOpen()) << "the daily wheel closes after its prize";
    EXPECT_EQ(handed, 1);

    // Idle, the close button closes.
    wheel = Open(WheelTools::GetWheel(1), Type::DailyAdWheel, 1);
    ASSERT_NE(wheel, nullptr);
    wheel->CloseBtn->Invoke();
    StepFrames(30);
    EXPECT_FALSE(WheelOpen());
}

TEST_F(UIWheelTest, TheHomeWidgetShowsFromItsLevelIntroducesItselfOnceAndOpensTheWheelOfTheDay) {
    const int unlock = Table::GameConst.dailyWheel_unlockLevel();
    User()->Level(unlock - 1);
    auto* home = dynamic_cast<UIHome*>(Manager()->ShowUI(UIHome::kPath));
    StepFrames(30);
    ASSERT_TRUE(home && home->home2 && home->home2->dailyWheelController);
    DailyWheelController& widget = *home->home2->dailyWheelController;
    auto introductions = [] {
        int n = 0;
        // Only the queued tutorial with pop index 320 counts. Each comparison adds 0 or 1 to the
        // sum.
        for (const PopData& pop : PopStackManager::Inst()->PopStack)
            n += pop.UIName == UITutorialSimplePanel::kPath && pop.popIndex == 320;
        return n;
    };
    EXPECT_FALSE(widget.GetNode()->ActiveSelf()) << "hidden below its level";
    EXPECT_FALSE(Stored()->HasTutorialDailyWheel());
    EXPECT_EQ(introductions(), 0);
    EXPECT_EQ(widget.TitleText->Text(), L("lucky_wheel"));
    EXPECT_EQ(widget.ReachText->Text(), L("reach"));

    User()->Level(unlock);
    // The first refresh at the unlock level queues the introduction and stores the flag. The
    // second must see the flag and queue nothing.
    widget.Refresh();
    widget.Refresh();
    EXPECT_TRUE(widget.GetNode()->ActiveSelf());
    EXPECT_TRUE(Stored()->HasTutorialDailyWheel());
    ASSERT_EQ(introductions(), 1) << "queued once";
    PopStackManager::Inst()->Pop();
    StepFrames(2);
    auto* overlay = dynamic_cast<UITutorialSimplePanel*>(Manager()->GetUI(UITutorialSimplePanel::kPath));
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->circle->ActiveSelf());
    EXPECT_TRUE(overlay->arrow1->ActiveSelf());
    EXPECT_TRUE(overlay->dialogWithBtn->ActiveSelf());
    overlay->continueBtn->Invoke();
    StepFrames(30);

    const int limit = Table::GameConst.DailyAdWheelCountOneDay();
    struct Tap {
        const char* what;
        int dailyUsed, videoUsed;
        bool opens;
        Type type;
    };
    // In the last row no wheel opens, so its type is never compared.
    const Tap taps[] = {
        {"the free spin of the day", 0, 0, true, Type::DailyWheel},
        {"then video spins", 1, 0, true, Type::DailyAdWheel},
        {"the last video spin", 1, limit - 1, true, Type::DailyAdWheel},
        {"none left", 1, limit, false, Type::CommonWheel},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.what);
        // These calls add to the day's count, so the difference is passed to reach the wanted
        // value. In the third row the video count goes from 0 to limit - 1, and in the last it
        // grows by 1. Opening and closing a wheel without a spin uses nothing, which keeps the
        // sums right between rows.
        WheelTools::useDailyWheel(t.dailyUsed - WheelTools::getDailyWheelCount());
        WheelTools::useDailyAdWheel(t.videoUsed - WheelTools::getDailyAdWheelCount());
        widget.button->Invoke();
        StepFrames(2);
        auto* wheel = dynamic_cast<UIWheel*>(Manager()->GetUI(UIWheel::kPath));
        ASSERT_EQ(wheel != nullptr, t.opens);
        if (wheel) {
            EXPECT_EQ(wheel->wheelType, t.type);
            EXPECT_EQ(wheel->freeCount, 1);
            EXPECT_EQ(wheel->wheelRewards.size(), 8u);
            EXPECT_EQ(wheel->_coinCost, 0);
            wheel->CloseBtn->Invoke();
            StepFrames(30);
        } else {
            ASSERT_TRUE(Manager()->message);
            EXPECT_EQ(Manager()->message->textMessage->Text(), L("back_tomorrow"));
        }
    }
}

}  // namespace
