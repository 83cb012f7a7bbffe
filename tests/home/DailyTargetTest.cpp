/*
 * Tests the daily target from its rules up to the home page. The first fixture calls the static
 * functions for choosing a row, counting down, filling the bar and reading a type with made-up
 * values. The second boots the shipped game at a fixed time and follows the widget, its panel, the
 * reward, the introduction and the fail panel. Two clocks run through it: the row follows day
 * slots counted from GameStartTime, while the count and the collected mark are stored under the
 * UTC date. Tests steer both by fixing the wall clock and writing to storage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/Res.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Delegate.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Rect.h"
#include "home/DailyTargetController.h"
#include "home/GameDailyTargetPanel.h"
#include "home/GoodsPanels.h"
#include "home/HomeHooks.h"
#include "home/UIHome.h"
#include "home/UIHome2.h"
#include "level/LevelHelper.h"
#include "level/MatchBIHelper.h"
#include "screens/GameFailPanel.h"
#include "screens/UITutorialPanel.h"
#include "support/EngineFixture.h"
#include "support/HomeQuiet.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/PanelTestKit.h"
#include "ui/PopStackManager.h"

namespace {

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using Framework::Tables::TableDailyTarget;
using MatchBIHelper::MatchBIType;
using RowPtr = DailyTargetController::RowPtr;

// Seconds in a day, the length of one slot.
constexpr std::int64_t kDay = 86400;

// Makes a row without loading a table; only the four fields given here are set.
RowPtr Row(int id, int index, std::string type = "rocket", int goal = 10) {
    auto row = std::make_shared<TableDailyTarget>();
    row->Id = id;
    row->Index = index;
    row->TargetType = std::move(type);
    row->GoalNum = goal;
    return row;
}

// Counts messages, not occurrences: each error text that contains the part adds one. The tests use
// it to show that a repeated problem is logged once.
size_t ErrorsWith(const engine::LogCapture& log, const std::string& part) {
    size_t n = 0;
    for (const auto& text : log.Texts(engine::LogLevel::Error)) n += text.find(part) != std::string::npos;
    return n;
}

// These rules need an engine and its captured log, but not the shipped game, a profile or a page.
class DailyTargetRules : public testsupport::EngineTest {};

TEST_F(DailyTargetRules, TodaysRowFollowsTheDaySlotsSinceTheStartInACycleOfTheRows) {
    // Slots here begin at noon UTC, so a rule that counted from midnight would fail the cases
    // below.
    const std::int64_t T = 1'704'067'200 + 12 * 3600;  // a start that is not a UTC midnight
    const std::vector<RowPtr> inOrder{Row(1, 1), Row(2, 2), Row(3, 3)};
    // The row with Index 1 stands second, so choosing by position would give a different id from
    // choosing by Index.
    const std::vector<RowPtr> shuffled{Row(11, 2), Row(12, 1), Row(13, 3)};
    struct Case {
        const char* what;
        const std::vector<RowPtr>* rows;
        std::int64_t now;
        int id;  // 0: none
    };
    // The slot is the whole days since the start, and the wanted Index is that number modulo the
    // row count, plus one. Ten days with three rows: 10 % 3 = 1, so Index 2. One second before the
    // next slot the quotient is still 0, which gives Index 1.
    const Case cases[] = {
        {"at the start", &inOrder, T, 1},
        {"one second before the next slot", &inOrder, T + kDay - 1, 1},
        {"the next slot", &inOrder, T + kDay, 2},
        {"the third slot", &inOrder, T + 2 * kDay + 5, 3},
        {"the cycle begins again", &inOrder, T + 3 * kDay, 1},
        {"ten days on with three rows", &inOrder, T + 10 * kDay, 2},
        {"Index, not file order: day 0 is the second row", &shuffled, T + 100, 12},
        {"Index 2 on day 1 is the first row", &shuffled, T + kDay, 11},
        {"a clock moved back before the start", &inOrder, T - 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RowPtr row = DailyTargetController::SelectRow(*c.rows, c.now, T);
        // A missing row is compared as id 0, which no row in these lists uses.
        EXPECT_EQ(row ? row->Id : 0, c.id);
    }
    // Just one case lies before the start, so one error is expected from the whole list.
    EXPECT_EQ(ErrorsWith(*log_, "before GameStartTime"), 1u);

    // The countdown counts the seconds left of the slot, 24:00:00 down to 00:00:01.
    EXPECT_EQ(DailyTargetController::SecondsLeftOfSlot(T, T), 86400);
    // The last second of a slot is 86399 seconds in and leaves 1; the next second starts a new
    // slot at 86400, so the countdown does not show zero.
    EXPECT_EQ(DailyTargetController::SecondsLeftOfSlot(T + kDay - 1, T), 1);
    // One hour into the fourth slot: 86400 - 3600 = 82800. Whole slots before it make no
    // difference.
    EXPECT_EQ(DailyTargetController::SecondsLeftOfSlot(T + 3 * kDay + 3600, T), 82800);
}

TEST_F(DailyTargetRules, AnEmptyTableGivesNoRowAndIsToldOnce) {
    // Asks three times because the widget and panel may ask again and again; the log must still
    // hold a single error.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DailyTargetController::SelectRow({}, 1'800'000'000, 1'704'067'200), nullptr);
    EXPECT_EQ(ErrorsWith(*log_, "no rows"), 1u);
    // A table whose Index values skip the wanted slot gives none either.
    EXPECT_EQ(DailyTargetController::SelectRow({Row(1, 2), Row(2, 3)}, 1'704'067'200, 1'704'067'200), nullptr);
}

TEST_F(DailyTargetRules, TheBarFillsToOneAndAGoalOfNoneCountsAsReached) {
    struct Case {
        int count, goal;
        float fill;
    };
    // 3 of 10 gives 0.3, and 25 of 10 is held at 1 instead of 2.5. Goals of 0 and -1 cannot be
    // divided by in any useful way and count as reached.
    for (const Case& c : {Case{0, 10, 0.0f}, Case{3, 10, 0.3f}, Case{10, 10, 1.0f}, Case{25, 10, 1.0f},
                          Case{0, 0, 1.0f}, Case{4, -1, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.goal));
        EXPECT_FLOAT_EQ(DailyTargetController::Progress(c.count, c.goal), c.fill);
    }
    // One error for each of the two goals below one; the four ordinary cases log nothing of the
    // kind.
    EXPECT_EQ(ErrorsWith(*log_, "counts as reached"), 2u);
}

TEST_F(DailyTargetRules, TheTargetTypeIsReadWithoutRegardToCaseAndAnUnknownOneIsNone) {
    struct Case {
        const char* name;
        MatchBIType type;
    };
    // The whole name must match apart from case: "bombs" is not taken for "bomb".
    const Case cases[] = {
        {"bomb", MatchBIType::bomb},          {"BOMB", MatchBIType::bomb},
        {"Three_Star", MatchBIType::three_star}, {"discobomb_ROCKET", MatchBIType::discobomb_rocket},
        {"bombs", MatchBIType::None},         {"", MatchBIType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MatchBIHelper::ParseTargetType(std::string(c.name)), c.type);
    }
    EXPECT_EQ(MatchBIHelper::ParseTargetType(std::nullopt), MatchBIType::None);
    // The three are "bombs", the empty name and the absent one; the absent type takes the same way
    // out as an unknown one.
    EXPECT_EQ(ErrorsWith(*log_, "names no behaviour"), 3u);
}

// The shipped game on a rocket day (slot 1), at 01:00 UTC, with the player past the unlock level.
class DailyTargetTest : public paneltest::PanelTest {
protected:
    static constexpr std::int64_t kStart = 1'704'067'200;  // the shipped GameStartTime, a UTC midnight
    // An hour into a slot leaves 82800 seconds, which is the "23:00:00" expected by the tests
    // below.
    static constexpr std::int64_t kNow = kStart + 8 * kDay + 3600;

    // The game is booted before its tables and profile are used. The listed pop-up is the
    // exception that stays enabled, as the introduction test relies on; the hooks come last.
    void SetUp() override {
        PanelTest::SetUp();
        BootShippedGame(kNow);
        // The times in these tests are computed from kStart, so a changed shipped value is caught
        // here rather than as a wrong row later.
        ASSERT_EQ(Table::GameConst.GameStartTime(), kStart);
        engine::Node* canvas = root_->FindChild("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::HitTester>();
        SystemClock::Inst();
        // Exactly the unlock level, the lowest one at which the widget is shown.
        user()->Level(Table::GameConst.ShowDailyTargetLevel());
        testsupport::QuietHomePopUps({testsupport::HomePopUp::DailyTargetIntro});
        InstallHomeHooks();
    }
    // The start time and the hook are static and would leak into later tests: one test moves the
    // start to noon, and the hook is reached through the home page's setup.
    void TearDown() override {
        Table::GameConst.GameStartTime(static_cast<int>(kStart));
        FailPanelHooks::dailyTarget = nullptr;
        PanelTest::TearDown();
    }
    static UserInfo* user() { return DataManager::Inst()->userInfo(); }
    static StorageUserInfo* stored() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }
    // Item returns the day's map, which is copied, changed and written back; changing the copy
    // alone would store nothing. The key comes from the current clock, so fix the time before
    // calling this.
    static void SetDayCount(MatchBIType type, int count) {
        auto day = stored()->DailyBI().Item(SystemClock::DateKey());
        day[static_cast<int>(type)] = count;
        stored()->DailyBI().Item(SystemClock::DateKey(), day);
    }
    UIHome* OpenHome() {
        auto* home = dynamic_cast<UIHome*>(Manager()->ShowUI(UIHome::kPath));
        StepFrames(90);  // the page scroll and the entry sequence
        return home;
    }
    // Gives null when the page, its inner part or the widget is missing, so that a test needs one
    // assertion before using it.
    DailyTargetController* Widget(UIHome* home) {
        return home && home->home2 ? home->home2->dailyTargetController.Get() : nullptr;
    }
    // A missing label becomes a readable mismatch instead of a crash.
    static std::string Text(const engine::Ref<engine::ui::Label>& label) { return label ? label->Text() : "<none>"; }
    // The number of listeners to the one-second tick, used to see whether the widget and the panel
    // subscribe and unsubscribe.
    static size_t Ticks() { return SystemClock::OnSecond.size(); }
};

TEST_F(DailyTargetTest, TheWidgetShowsTodaysCountdownOrFinishedAndHidesWhenNotDue) {
    UIHome* home = OpenHome();
    DailyTargetController* widget = Widget(home);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->dailyTarget);
    EXPECT_EQ(widget->dailyTarget->Index, 1);
    EXPECT_TRUE(widget->GetNode()->ActiveSelf());
    EXPECT_EQ(Text(widget->tipText), "23:00:00");
    ASSERT_TRUE(widget->progressImage && widget->targetIcon);
    EXPECT_EQ(widget->targetIcon->SpritePath(), "Texture/dailyTargetIcon/" + widget->dailyTarget->Icon.value_or(""));
    // Checks the whole shipped table, not just today's row, so a missing icon is found before its
    // day comes.
    for (const RowPtr& row : TableDailyTarget::GetAll())
        EXPECT_NE(Framework::Asset::Res::LoadResource<engine::Sprite>(DailyTargetController::kIconFolder + *row->Icon, true),
                  nullptr)
            << "the icon of row " << row->Id;

    const int goal = widget->dailyTarget->GoalNum;
    struct Case {
        const char* what;
        int level, count;
        bool collected, shown, finish;
        std::string tip;
        float fill;
    };
    const int unlock = Table::GameConst.ShowDailyTargetLevel();
    // goal / 2 is an integer division, so the expected fill repeats it: a goal of 5 would give a
    // count of 2 and a fill of 0.4, not 0.5.
    const Case cases[] = {
        {"part of the way", unlock, goal / 2, false, true, false, "23:00:00", float(goal / 2) / float(goal)},
        {"reached", unlock, goal, false, true, true, LanguageTool::Get("finished"), 1.0f},
        {"above the goal", unlock, goal + 4, false, true, true, LanguageTool::Get("finished"), 1.0f},
        {"collected", unlock, goal, true, false, false, "", 0},
        {"below the unlock level", unlock - 1, 0, false, false, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have hidden the widget or left it shown; starting from active means
        // that a hidden result is the work of this Refresh.
        widget->GetNode()->SetActive(true);
        user()->Level(c.level);
        SetDayCount(MatchBIType::rocket, c.count);
        // Written for false as well, so a mark left by an earlier case is overwritten.
        stored()->DailyTargetRewardCollected().Item(SystemClock::DateKey(), c.collected);
        widget->Refresh();
        EXPECT_EQ(widget->GetNode()->ActiveSelf(), c.shown);
        EXPECT_EQ(widget->finish, c.finish);
        // A hidden widget has no promised text or fill, so those columns are only placeholders
        // there.
        if (!c.shown) continue;
        EXPECT_EQ(Text(widget->tipText), c.tip);
        EXPECT_FLOAT_EQ(widget->progressImage->FillAmount(), c.fill);
    }

    // An empty table: no row, the widget hidden, no warning due on the fail panel, told once.
    user()->Level(unlock);
    stored()->DailyTargetRewardCollected().Item(SystemClock::DateKey(), false);
    TableDailyTarget::Clear();
    // Marks the empty table as read; otherwise the next use would load the shipped rows again.
    TableDailyTarget::Inited = true;
    widget->GetNode()->SetActive(true);
    // Two refreshes and the hook each look for a row, yet the check at the end allows one error
    // for all of them.
    widget->Refresh();
    widget->Refresh();
    EXPECT_FALSE(widget->GetNode()->ActiveSelf());
    EXPECT_EQ(FailPanelHooks::dailyTarget().count, 0);
    TableDailyTarget::Clear();  // read again on the next use
    EXPECT_EQ(ErrorsWith(*log_, "no rows"), 1u);
}

TEST_F(DailyTargetTest, TheCountdownTicksAndANewSlotBringsTheNextRow) {
    UIHome* home = OpenHome();
    DailyTargetController* widget = Widget(home);
    ASSERT_NE(widget, nullptr);
    // Two seconds before slot 9 begins. The clock is fixed, so the frames below only bring the
    // tick on and the time shown stays put.
    engine::WallClock::SetFixed(static_cast<double>(kStart + 9 * kDay - 2));
    StepFrames(61);
    // With less than an hour left, the text has no hours part.
    EXPECT_EQ(Text(widget->tipText), "00:02");
    EXPECT_EQ(widget->dailyTarget->Index, 1);
    // Nobody calls Refresh here: the tick itself must notice that the slot is new and fetch the
    // next row.
    engine::WallClock::SetFixed(static_cast<double>(kStart + 9 * kDay));
    StepFrames(61);
    ASSERT_TRUE(widget->dailyTarget);
    EXPECT_EQ(widget->dailyTarget->Index, 2) << "the slot's first second refreshes the widget";
    EXPECT_EQ(Text(widget->tipText), "24:00:00");
}

TEST_F(DailyTargetTest, TheDayCountRollsOverAtUtcMidnightApartFromTheSlot) {
    // A start at 12:00 UTC: the slot changes at noon, the day's count and collected mark at midnight.
    Table::GameConst.GameStartTime(static_cast<int>(kStart + 12 * 3600));
    // With the start at noon this is 43199 seconds into slot 8, so the slot has more than twelve
    // hours to run while the UTC date has one second.
    const std::int64_t lateEvening = kStart + 8 * kDay + 23 * 3600 + 3599;  // 23:59:59, slot 8 started at noon
    engine::WallClock::SetFixed(static_cast<double>(lateEvening));
    const RowPtr row = DailyTargetController::GetDailyTargetOfToday();
    ASSERT_TRUE(row);
    // The type is taken from the row, so the count goes where isTargetReach will look for it.
    const MatchBIType type = DailyTargetController::TypeOf(row);
    SetDayCount(type, row->GoalNum);
    stored()->DailyTargetRewardCollected().Item(SystemClock::DateKey(), true);
    EXPECT_TRUE(DailyTargetController::isTargetReach());

    // One second later it is midnight: the date key changes, so count and mark start empty, while
    // the same row stays in force with 43200 seconds left.
    engine::WallClock::SetFixed(static_cast<double>(lateEvening + 1));
    EXPECT_EQ(DailyTargetController::GetDailyTargetOfToday(), row) << "the slot runs on until noon";
    EXPECT_EQ(MatchBIHelper::GetBehaviourCount(SystemClock::DateKey(), type), 0);
    EXPECT_FALSE(DailyTargetController::isTargetReach());
    EXPECT_FALSE(stored()->DailyTargetRewardCollected().Item(SystemClock::DateKey()));

    // Moving the clock back to the evening finds that day's count and mark again.
    engine::WallClock::SetFixed(static_cast<double>(lateEvening));
    EXPECT_TRUE(DailyTargetController::isTargetReach());
    EXPECT_TRUE(stored()->DailyTargetRewardCollected().Item(SystemClock::DateKey()));
}

TEST_F(DailyTargetTest, ThePanelShowsTheTargetAndTheRewardIsPaidOnceAlsoAfterAReload) {
    UIHome* home = OpenHome();
    DailyTargetController* widget = Widget(home);
    ASSERT_NE(widget, nullptr);
    const RowPtr row = widget->dailyTarget;
    ASSERT_TRUE(row);
    // Some progress, but short of the goal, so the panel must show the bar and not the button.
    SetDayCount(MatchBIType::rocket, 3);

    widget->OnClick();
    auto* panel = dynamic_cast<GameDailyTargetPanel*>(Manager()->GetUI(GameDailyTargetPanel::kPath));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->title), LanguageTool::Get(*row->TitleTxtId));
    EXPECT_EQ(Text(panel->description), "Make " + std::to_string(row->GoalNum) + " rockets");
    // The reward is looked up by goods id; at() throws if the row pays no coins, which fails the
    // test.
    const int coins = row->Rewards->at(Table::GoodsId.Coin());
    EXPECT_EQ(Text(panel->coinTxt), "+" + std::to_string(coins));
    EXPECT_EQ(Text(panel->progressTxt), "3/" + std::to_string(row->GoalNum));
    EXPECT_EQ(Text(panel->tipText), "23:00:00");
    ASSERT_TRUE(panel->CollectButton && panel->progressImage);
    // Button and bar are shown or hidden through their parent nodes, so it is the parents that are
    // checked. One is active while the other is not.
    EXPECT_FALSE(panel->CollectButton->GetNode()->Parent()->ActiveSelf());
    EXPECT_TRUE(panel->progressImage->GetNode()->Parent()->ActiveSelf());
    panel->Close(true);
    StepFrames(30);

    SetDayCount(MatchBIType::rocket, row->GoalNum);
    // The widget is brought up to date with the new count before the click opens the panel for a
    // reached target.
    widget->Refresh();
    widget->OnClick();
    panel = dynamic_cast<GameDailyTargetPanel*>(Manager()->GetUI(GameDailyTargetPanel::kPath));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->CollectButton->GetNode()->Parent()->ActiveSelf());
    EXPECT_FALSE(panel->progressImage->GetNode()->Parent()->ActiveSelf());
    EXPECT_EQ(Text(panel->tipText), LanguageTool::Get("finished"));

    // Taken before the first press, so a second payment would show as before + 2 * coins.
    const int before = user()->Coins();
    panel->OnCollect();
    panel->OnCollect();  // a second press while it closes
    StepFrames(30);
    EXPECT_TRUE(stored()->DailyTargetRewardCollected().Item(SystemClock::DateKey()));
    auto* gain = dynamic_cast<UIGainGoodsPanel*>(Manager()->GetUI(UIGainGoodsPanel::kPath));
    ASSERT_NE(gain, nullptr);
    // The balance is compared only after the gain panel is confirmed and has had frames to finish,
    // so the whole payment is over by then.
    gain->OnConfirm();
    StepFrames(30);
    EXPECT_EQ(user()->Coins(), before + coins);
    widget->Refresh();
    EXPECT_FALSE(widget->GetNode()->ActiveSelf()) << "hidden for the rest of the day";

    // Saved, read back: the mark holds, and the panel opened again pays nothing.
    StepFrames(1, 3.0);
    // Init is made to run again in the same process, which stands in for a restart: the mark and
    // coins checked next come from the saved profile.
    StorageManager::Inst()->SetInitedForTest(false);
    StorageManager::Inst()->Init();
    EXPECT_TRUE(stored()->DailyTargetRewardCollected().Item(SystemClock::DateKey()));
    EXPECT_EQ(user()->Coins(), before + coins);
    // Opens the panel directly with the row, because the widget is hidden by now. The collected
    // mark alone has to stop the payment.
    Manager()->ShowUI(GameDailyTargetPanel::kPath, false, {std::any(row)});
    panel = dynamic_cast<GameDailyTargetPanel*>(Manager()->GetUI(GameDailyTargetPanel::kPath));
    ASSERT_NE(panel, nullptr);
    panel->OnCollect();
    StepFrames(30);
    EXPECT_EQ(Manager()->GetUI(UIGainGoodsPanel::kPath), nullptr);
    EXPECT_EQ(user()->Coins(), before + coins);
}

TEST_F(DailyTargetTest, TheTicksOfTheWidgetAndThePanelEndWithThemOnClose) {
    // Measured before the page opens, since other code may listen to the tick as well; the checks
    // below are relative to it.
    const size_t idle = Ticks();
    UIHome* home = OpenHome();
    DailyTargetController* widget = Widget(home);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(Ticks(), idle + 1);
    widget->OnClick();
    EXPECT_EQ(Ticks(), idle + 2);
    auto* panel = Manager()->GetUI(GameDailyTargetPanel::kPath);
    ASSERT_NE(panel, nullptr);
    panel->Close(true);
    // No frame has run since Close, so the panel must unsubscribe while closing and not wait for
    // its destruction.
    EXPECT_EQ(Ticks(), idle + 1);
    StepFrames(130);  // ticks after the panel is gone call nothing of it
    // Called directly while the page is still open, so the drop back to idle is the widget's own
    // doing.
    widget->OnClose();
    EXPECT_EQ(Ticks(), idle);
}

TEST_F(DailyTargetTest, TheIntroductionIsQueuedOnceAroundTheWidget) {
    EXPECT_FALSE(stored()->HasTutorialDailyTarget());
    UIHome* home = OpenHome();
    ASSERT_NE(Widget(home), nullptr);
    // The mark is set when the introduction is queued, not when the player closes it, so a
    // reopened page does not queue it twice.
    EXPECT_TRUE(stored()->HasTutorialDailyTarget());
    auto* intro = dynamic_cast<UITutorialSimplePanel*>(Manager()->GetUI(UITutorialSimplePanel::kPath));
    ASSERT_NE(intro, nullptr) << "the entry sequence released the queue";
    ASSERT_TRUE(intro->dialogWithBtn && intro->circle && intro->arrow1);
    EXPECT_TRUE(intro->dialogWithBtn->ActiveSelf());
    EXPECT_TRUE(intro->circle->ActiveSelf());
    EXPECT_TRUE(intro->arrow1->ActiveSelf());
    // The circle sits round the widget and the arrow below it, in the overlay's frame.
    auto* widgetRect = Widget(home)->GetNode()->GetComponent<engine::ui::Rect>();
    auto* frame = intro->GetNode()->GetComponent<engine::ui::Rect>();
    ASSERT_TRUE(widgetRect && frame);
    // Widget and overlay have different parents, so the widget's centre goes through screen
    // coordinates into the overlay's frame before the positions are compared.
    const engine::Vec2 at = frame->ScreenToLocal(widgetRect->LocalToScreen(widgetRect->LocalBox().Center()));
    EXPECT_NEAR(intro->circle->LocalPosition().x, at.x, 1);
    EXPECT_NEAR(intro->circle->LocalPosition().y, at.y, 1);
    EXPECT_NEAR(intro->arrow1->LocalPosition().x, at.x, 1);
    EXPECT_LT(intro->arrow1->LocalPosition().y, at.y);
    intro->Close(true);
    StepFrames(10);
    // After the introduction is closed, another refresh must leave the queue empty.
    Widget(home)->Refresh();
    EXPECT_TRUE(PopStackManager::Inst()->PopStack.empty());
}

TEST_F(DailyTargetTest, ArrivingHomeFoldsTheWholeTallyOnceWhenTodaysKindCounted) {
    // Marks the introduction as seen, so that it does not open over the home page during these
    // cases.
    stored()->HasTutorialDailyTarget(true);
    struct Case {
        const char* what;
        std::map<MatchBIType, int> tally;
        bool collected;
        int rocket, bomb, star;  // the day's counts after arriving
    };
    // Today's kind decides for the whole tally: two rockets let the bomb and the star in as well,
    // giving 2, 1 and 1, while three bombs without a rocket leave the day at 0.
    const Case cases[] = {
        {"today's kind counted: all entries go in", {{MatchBIType::rocket, 2}, {MatchBIType::bomb, 1}, {MatchBIType::three_star, 1}},
         false, 2, 1, 1},
        {"no rocket: nothing goes in", {{MatchBIType::bomb, 3}, {MatchBIType::three_star, 1}}, false, 0, 0, 0},
        {"collected: nothing goes in", {{MatchBIType::rocket, 2}}, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty day, so its expected counts are totals and not increases.
        stored()->DailyBI().Clear();
        stored()->DailyTargetRewardCollected().Item(SystemClock::DateKey(), c.collected);
        LevelHelper::Inst()->LevelBehaviour = c.tally;
        UIHome* home = OpenHome();
        ASSERT_NE(home, nullptr);
        EXPECT_FALSE(home->InEntrySequence());
        const std::string today = SystemClock::DateKey();
        EXPECT_EQ(MatchBIHelper::GetBehaviourCount(today, MatchBIType::rocket), c.rocket);
        EXPECT_EQ(MatchBIHelper::GetBehaviourCount(today, MatchBIType::bomb), c.bomb);
        EXPECT_EQ(MatchBIHelper::GetBehaviourCount(today, MatchBIType::three_star), c.star);
        // Folding empties the tally, which is what keeps a second arrival from making the 2
        // rockets into 4. Without folding the tally is left as it was.
        EXPECT_EQ(LevelHelper::Inst()->LevelBehaviour.empty(), c.rocket > 0) << "a tally not folded waits for a reset";
        home->Close(true);
        StepFrames(10);
        // A second arrival adds nothing more.
        home = OpenHome();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(MatchBIHelper::GetBehaviourCount(today, MatchBIType::rocket), c.rocket);
        EXPECT_EQ(MatchBIHelper::GetBehaviourCount(today, MatchBIType::bomb), c.bomb);
        home->Close(true);
        StepFrames(10);
        // The tally belongs to a singleton, and the cases that fold nothing leave it filled.
        LevelHelper::Inst()->LevelBehaviour.clear();
    }
}

TEST_F(DailyTargetTest, ATargetTypeOfNoKindFliesNothingAndTheHomeTakesInputAgain) {
    stored()->HasTutorialDailyTarget(true);
    // The loaded row is changed in place, so the page reads a type that matches no kind although
    // rockets were counted.
    TableDailyTarget::GetAll().front()->TargetType = std::string("rockets");
    LevelHelper::Inst()->LevelBehaviour = {{MatchBIType::rocket, 2}};
    UIHome* home = OpenHome();
    // Put back before the first assertion, since a failed ASSERT leaves the test and the shared
    // table would stay changed.
    TableDailyTarget::GetAll().front()->TargetType = std::string("rocket");
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->InEntrySequence());
    ASSERT_TRUE(home->home2 && home->home2->startBtn);
    // The start button must be usable again: an arrival with nothing to fly still has to finish
    // the entry sequence.
    EXPECT_TRUE(home->home2->startBtn->Interactable());
    EXPECT_EQ(MatchBIHelper::GetBehaviourCount(SystemClock::DateKey(), MatchBIType::rocket), 0);
    EXPECT_TRUE(log_->ContainsSubstring("\"rockets\" names no behaviour"));
}

TEST_F(DailyTargetTest, TheFailPanelHearsTheLevelsCountOfTodaysKindWhileTheTargetIsOpen) {
    // The larger bomb count shows that the hook reports today's kind, 3 rockets, and not the
    // biggest entry or the sum of 8.
    LevelHelper::Inst()->LevelBehaviour = {{MatchBIType::rocket, 3}, {MatchBIType::bomb, 5}};
    const RowPtr row = DailyTargetController::GetDailyTargetOfToday();
    ASSERT_TRUE(row && FailPanelHooks::dailyTarget);
    auto daily = FailPanelHooks::dailyTarget();
    EXPECT_EQ(daily.count, 3);
    EXPECT_EQ(daily.icon, row->Icon.value_or(""));
    // The level's tally is still 3; the zero expected next comes from the day's count having met
    // the goal.
    SetDayCount(MatchBIType::rocket, row->GoalNum);
    EXPECT_EQ(FailPanelHooks::dailyTarget().count, 0) << "reached already";
    // Opens the target again, so that the level below the unlock is the only cause of the last
    // zero.
    SetDayCount(MatchBIType::rocket, 0);
    user()->Level(Table::GameConst.ShowDailyTargetLevel() - 1);
    EXPECT_EQ(FailPanelHooks::dailyTarget().count, 0) << "not shown yet";
    LevelHelper::Inst()->LevelBehaviour.clear();
}

}  // namespace
