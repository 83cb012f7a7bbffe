/*
 * Checks the daily login reward: the calendar arithmetic on its own, the collect flow through the
 * panels, the marks and the countdown on the calendar, and the home widget that moves and queues
 * the calendar. Time is a UTC instant made by At() and set with Clock(); together with the stored
 * day, last day and claim date it decides whether a claim is open and which day it pays. Collect()
 * runs the path from opening the calendar to confirming the goods and returns the coins gained.
 * The stored record carries over between the steps of a test, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/SystemClock.h"
#include "data/AnalyticsTool.h"
#include "data/DataManager.h"
#include "data/GameRunTimeData.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/anim/ClipAnimator.h"
#include "home/GoodsPanels.h"
#include "home/LoginRewardController.h"
#include "home/UILoginReward.h"
#include "tables/Table.h"
#include "ui/PanelTestKit.h"
#include "ui/PopStackManager.h"

namespace {

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

// A whole multiple of 86400 (19675 days), so the days counted from it begin at UTC midnight.
constexpr std::int64_t kMidnight = 1'699'920'000;  // 2023-11-14 00:00 UTC
constexpr std::int64_t kDay = 86'400;
// The coins of each day of the shipped calendar.
constexpr int kCoins[] = {0, 50, 80, 100, 120, 150, 200, 300};

// Day 0 is the day of kMidnight. Negative parts work too: At(0, -1) is 23:00 the evening before,
// and At(-3, 12) is noon three days earlier.
std::int64_t At(int day, int hour, int minute = 0) { return kMidnight + day * kDay + hour * 3600 + minute * 60; }

class LoginRewardTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(At(0, 12));
    }
    UserInfo* user() { return DataManager::Inst()->userInfo(); }
    StorageUserInfo* stored() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }
    void Clock(std::int64_t t) { engine::WallClock::SetFixed(static_cast<double>(t)); }
    // Closes a calendar that is still open, so that each call opens it anew for the current clock
    // and record. The frames in between let the closing and the opening take effect.
    UILoginReward* Open() {
        if (auto* open = Calendar()) open->Close(false);
        StepFrames(2);
        auto* panel = dynamic_cast<UILoginReward*>(Manager()->ShowUI(UILoginReward::kPath));
        StepFrames(2);
        return panel;
    }
    UILoginReward* Calendar() { return dynamic_cast<UILoginReward*>(Manager()->GetUI(UILoginReward::kPath)); }
    UIGainGoodsPanel* Gain() { return dynamic_cast<UIGainGoodsPanel*>(Manager()->GetUI(UIGainGoodsPanel::kPath)); }
    // Opens the calendar, collects and confirms the goods; the coins that came in.
    int Collect() {
        UILoginReward* panel = Open();
        // Minus one stands for a calendar that did not open or lacks its button; no expected
        // amount equals it.
        if (!panel || !panel->CollectButton) return -1;
        const int before = user()->Coins();
        // Invoked whether or not the button is visible, so a second claim on the same day is
        // really tried.
        panel->CollectButton->Invoke();
        StepFrames(2);
        // Without a goods panel there is nothing to confirm, and a claim that paid nothing returns
        // 0.
        if (UIGainGoodsPanel* gain = Gain()) {
            gain->ConfirmButton->Invoke();
            StepFrames(2);
        }
        return user()->Coins() - before;
    }
    // Also false when no calendar is open, so a false result alone does not tell a hidden button
    // from a closed panel.
    bool CollectShown() {
        UILoginReward* panel = Calendar();
        return panel && panel->collectobject->ActiveSelf();
    }
    // Saves the profile as a pause does and reads it back into fresh records.
    void ReloadProfile() {
        GetEngine().SetApplicationPaused(true);
        // Init() is to load the saved profile again, so the mark that the storage is ready is
        // taken away first.
        StorageManager::Inst()->SetInitedForTest(false);
        StorageManager::Inst()->Init();
        ASSERT_TRUE(StorageManager::Inst()->Inited());
    }
    // The days marked claimed, "T" on the day marked today, "v" on its tick.
    std::string Cells() {
        // Needs an open calendar, as the pointer is used unchecked. A cell gives one to three
        // characters: day 1 claimed and day 2 today with its tick read x.Tv, followed by a dot for
        // each later day.
        std::string out;
        for (auto& [day, cell] : Calendar()->rewardItems) {
            out += cell->Claimed() ? "x" : ".";
            if (cell->dayText->Text() == "Today") out += "T";
            if (cell->Checked()) out += "v";
        }
        return out;
    }
    // The event data is a JSON text inside the JSON event, hence the second parse.
    std::vector<nlohmann::json> Signs() {
        std::vector<nlohmann::json> out;
        for (auto& e : AnalyticsTool::cacheLogArray())
            if (e["event_name"] == "Daily_Sign") out.push_back(nlohmann::json::parse(e["event_data"].get<std::string>()));
        return out;
    }
};

TEST(LoginCalendar, ClaimsWalkTheWeekOnConsecutiveUtcDaysAndRestartOtherwise) {
    using LoginCalendar::Stored;
    // A claim is stored as midnight of its day, not as the moment of the tap.
    const int lastClaim = static_cast<int>(At(0, 0));
    struct Case {
        const char* what;
        Stored stored;
        std::int64_t now;
        bool claimable;
        int day, lastDay;  // paid, and stored after the claim
    };
    // Stored holds day, last day and date. Day 3 claimed one UTC day ago goes on to day 4 with
    // last day -1; claimed two days ago it restarts at day 1 and keeps the 3 as last day. A clock
    // before the claim date cannot claim, so setting it back gains nothing.
    const Case cases[] = {
        {"never claimed", {0, 0, 0}, At(0, 12), true, 1, 1},
        {"the next UTC day", {3, -1, lastClaim}, At(1, 0, 1), true, 4, -1},
        {"the same UTC day", {3, -1, lastClaim}, At(0, 23, 59), false, 0, 0},
        {"a day missed", {3, -1, lastClaim}, At(2, 9), true, 1, 3},
        {"a week missed", {5, -1, lastClaim}, At(9, 9), true, 1, 5},
        {"after day 7", {7, -1, lastClaim}, At(1, 9), true, 1, 7},
        {"day 6 goes on to 7", {6, -1, lastClaim}, At(1, 9), true, 7, -1},
        {"clock an hour before the claim day", {3, -1, lastClaim}, At(0, -1), false, 0, 0},
        {"clock days before the claim day", {3, -1, lastClaim}, At(-3, 12), false, 0, 0},
        {"a broken stored day restarts", {-4, -1, lastClaim}, At(1, 9), true, 1, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int now = static_cast<int>(c.now);
        EXPECT_EQ(LoginCalendar::Claimable(now, c.stored), c.claimable);
        // The day columns of rows that cannot claim are not compared.
        if (!c.claimable) continue;
        const auto claim = LoginCalendar::ClaimAt(now, c.stored);
        EXPECT_EQ(claim.day, c.day);
        EXPECT_EQ(claim.after.day, c.day);
        EXPECT_EQ(claim.after.lastDay, c.lastDay);
        // The whole-number division drops the time of day: a claim at 00:01 of day 1 is stored as
        // 00:00 of day 1.
        EXPECT_EQ(claim.after.date, (now / kDay) * kDay) << "00:00 UTC of the claim day";
    }
}

TEST_F(LoginRewardTest, EightDaysInARowPayEachDayOnceAndTheEighthStartsAgain) {
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        // The week has seven paid days, so the eighth claim pays day 1 again, 50 coins.
        const int expect = day <= 7 ? day : 1;
        Clock(At(day, day == 2 ? 23 : 0, 1));  // day 2 at 23:01, day 3 at 00:01: still consecutive
        EXPECT_EQ(Collect(), kCoins[expect]);
        EXPECT_EQ(stored()->LoginRewardDay(), expect);
        // The last day is filled when a claim starts at day 1: with 1 on the very first claim and
        // with 7 after a full week. While the run goes on it is -1.
        EXPECT_EQ(stored()->LoginRewardLastDay(), day == 1 ? 1 : day == 8 ? 7 : -1);
        EXPECT_FALSE(CollectShown()) << "the calendar comes back without the collect button";
        EXPECT_EQ(Collect(), 0) << "a second claim the same day pays nothing";
    }
    // Collect() ran sixteen times, but the eight claims that paid nothing leave no event.
    const auto signs = Signs();
    ASSERT_EQ(signs.size(), 8u);
    EXPECT_EQ(signs[6]["DayNum"], "7");
    EXPECT_EQ(signs[7]["DayNum"], "1");
    EXPECT_EQ(nlohmann::json::parse(signs[0]["Award"].get<std::string>()), nlohmann::json::parse(R"({"1":50})"));
}

TEST_F(LoginRewardTest, TheCalendarMarksTheDaysOfTheRun) {
    struct Step {
        std::int64_t now;
        bool collect;  // collect after looking
        const char* cells;
        bool collectShown;
    };
    // Day 1, day 2, then a missed day: the calendar shows the reached day until the claim pays day 1.
    const Step steps[] = {
        {At(1, 8), false, ".T......", true},
        {At(1, 9), true, ".Tv......", false},
        {At(2, 9), false, "x.T.....", true},
        {At(2, 10), true, "x.Tv.....", false},
        {At(4, 9), false, "x.T.....", true},
        {At(4, 10), true, "x.Tv.....", false},
        {At(5, 9), false, "x.T.....", true},
    };
    // The claim after the missed day pays day 1, yet right after it the mark and the tick still
    // stand on the second cell. A day later the second cell is the one to claim next.
    for (const Step& s : steps) {
        Clock(s.now);
        // Collect() leaves the calendar open, which Cells() needs.
        if (s.collect) Collect();
        else ASSERT_NE(Open(), nullptr);
        std::string cells = Cells();
        EXPECT_EQ(cells, s.cells) << s.now;
        EXPECT_EQ(CollectShown(), s.collectShown) << s.now;
    }
}

TEST_F(LoginRewardTest, ADayIsPaidOnceAcrossAProfileReloadAndAClockSetBack) {
    Clock(At(1, 20));
    EXPECT_EQ(Collect(), kCoins[1]);
    ReloadProfile();
    EXPECT_EQ(stored()->LoginRewardDay(), 1);
    EXPECT_EQ(Collect(), 0) << "reloaded the same day";
    // The stored claim date now lies ahead of the clock, which counts as not claimable. The record
    // must come through untouched, since the claim below has to pay day 2.
    Clock(At(0, 12));
    EXPECT_EQ(Collect(), 0) << "the clock set back to the day before";
    Clock(At(2, 1));
    EXPECT_EQ(Collect(), kCoins[2]);
    ReloadProfile();
    Clock(At(2, 23, 59));
    EXPECT_EQ(Collect(), 0);
    EXPECT_EQ(stored()->LoginRewardDay(), 2);
}

TEST_F(LoginRewardTest, TheCountdownRunsToTheNextUtcMidnightAfterTheClaim) {
    // From 21:30 there are two and a half hours to midnight. Under an hour the hours are dropped,
    // so 30 seconds read 00:30, and past midnight the text stops at 00:00 instead of going
    // negative.
    Clock(At(1, 21, 30));
    Collect();
    UILoginReward* panel = Calendar();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->nextBG->ActiveSelf());
    EXPECT_EQ(panel->nextRewardTime->Text(), "Next reward in 02:30:00");
    Clock(At(1, 23, 59) + 30);
    (void)SystemClock::Inst();  // the one-second tick
    // The text changes on the tick, so enough frames for one have to pass after the clock is
    // moved.
    StepFrames(70);
    EXPECT_EQ(panel->nextRewardTime->Text(), "Next reward in 00:30");
    Clock(At(2, 0, 5));
    StepFrames(70);
    EXPECT_EQ(panel->nextRewardTime->Text(), "Next reward in 00:00");
}

TEST_F(LoginRewardTest, TheWidgetMovesWhileADayWaitsAndQueuesTheCalendarOncePerRunFromLevelThree) {
    // The node is put together by hand: the button, the child TipImage with its animator and then
    // the controller are all in place before Init() runs.
    auto* widgetNode = engine::Node::Create("LoginReward");
    widgetNode->AddComponent<engine::ui::Button>();
    auto* tip = engine::Node::Create("TipImage", widgetNode);
    auto* animator = tip->AddComponent<engine::ClipAnimator>();
    auto* widget = widgetNode->AddComponent<LoginRewardController>();
    // Counts by panel and pop index, so other queued panels do not disturb the result.
    auto queued = [] {
        int n = 0;
        for (const auto& pop : PopStackManager::Inst()->PopStack)
            if (pop.UIName == UILoginReward::kPath && pop.popIndex == 330) ++n;
        return n;
    };
    struct Case {
        int level;
        bool claimed;
        bool moves;
        int queued;
    };
    // Level 2 moves the widget but queues nothing, and a claimed day does neither. The third row
    // queues the calendar; the fourth still finds one entry, because the queue is not emptied
    // between the rows and no second one may be added.
    const Case cases[] = {{2, false, true, 0}, {3, true, false, 0}, {3, false, true, 1}, {5, false, true, 1}};
    // With this mark already set the calendar would count as queued in this run, and the third row
    // would find nothing.
    GameRunTimeData::Inst()->finishLoginRewardPanelAutoPop = false;
    bool inited = false;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        user()->Level(c.level);
        // The clock stands at noon of day 0, so a date of that midnight means claimed today, and 0
        // means no claim yet.
        stored()->LoginRewardDate(c.claimed ? static_cast<int>(At(0, 0)) : 0);
        if (!inited) widget->Init(), inited = true;
        else widget->Refresh();
        EXPECT_EQ(animator->Enabled(), c.moves);
        EXPECT_EQ(queued(), c.queued) << "queued once per run";
    }
    // Empties the queue so that the calendar found below comes from the tap.
    PopStackManager::Inst()->Clear();
    widgetNode->GetComponent<engine::ui::Button>()->Invoke();
    StepFrames(2);
    EXPECT_NE(Calendar(), nullptr) << "a tap opens the calendar";
}

}  // namespace
