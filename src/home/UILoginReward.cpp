/*
 * Works out which day of a seven-day login calendar is due and shows, pays and records it. The
 * LoginCalendar functions are plain arithmetic over a clock second and three stored values, so the
 * panel and the claim judge the same data by the same Span and Continues tests. On start the panel
 * fills its cells, asks ViewAt what to mark and listens to the clock for the countdown. A press on
 * collect reads the profile afresh, takes its result from ClaimAt, writes it back and only then
 * opens the goods panel. Cells keep their marks in their nodes, not in flags.
 */
#include "home/UILoginReward.h"

#include <algorithm>

#include "core/CommonUtil.h"
#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "core/TableCells.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/TableBI.h"
#include "engine/Node.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

namespace LoginCalendar {

Stored Read() {
    StorageManager* storage = StorageManager::Inst();
    // An unloaded profile looks like one that never claimed, with date 0, so Claimable alone would
    // allow a claim. OnCollect therefore tests Inited itself before it relies on these values.
    if (!storage->Inited()) return {};
    auto* user = storage->GetStorage<StorageUserInfo>();
    // The braces fill Stored by position, so the order must stay day, lastDay, date.
    return {user->LoginRewardDay(), user->LoginRewardLastDay(), user->LoginRewardDate()};
}

int Span(int now, const Stored& stored) {
    return SystemClock::DaySpan(SystemClock::SecondToDateTime(now), SystemClock::SecondToDateTime(stored.date));
}

// A clock set back before the last claim gives a negative span and counts as already claimed, as
// does a second visit on the same day.
bool Claimable(int now, const Stored& stored) { return Span(now, stored) > 0; }

namespace {
int DayOf(const Stored& s) { return s.day == 0 ? 1 : s.day; }
int LastDayOf(const Stored& s) { return s.lastDay == 0 ? -1 : s.lastDay; }
// The run goes on only from the day right after a claim, and not past day 7.
bool Continues(int day, int span) { return day >= 1 && day < kDays && span == 1; }
}  // namespace

// Example: day 3 claimed yesterday gives day 4 and lastDay -1. Day 3 claimed two days ago gives
// day 1 and lastDay 3. A new profile reads as day 1 with a huge span, so it also starts at day 1.
Claim ClaimAt(int now, const Stored& stored) {
    const int day = DayOf(stored);
    Claim claim;
    if (!Continues(day, Span(now, stored))) {
        claim.day = 1;
        claim.after.lastDay = day;
    } else {
        claim.day = day + 1;
        claim.after.lastDay = -1;
    }
    claim.after.day = claim.day;
    // Midnight is stored instead of the moment of the claim, so the value names a day.
    claim.after.date = SystemClock::Get0ClockOfUtcTime(SystemClock::SecondToDateTime(now));
    return claim;
}

View ViewAt(int now, const Stored& stored) {
    const int day = DayOf(stored), lastDay = LastDayOf(stored), span = Span(now, stored);
    View view;
    if (span <= 0) {
        // After a restart lastDay holds the day reached before it and wins over day: day 1 with
        // lastDay 4 marks cell 4 as today and 1 to 3 as claimed. With -1 the day itself is shown.
        view.today = lastDay != -1 ? lastDay : day;
        view.claimedUpTo = view.today - 1;
        view.claimed = true;
    } else if (!Continues(day, span)) {
        view.today = day;
        view.claimedUpTo = day - 1;
    } else {
        view.today = day + 1;
        view.claimedUpTo = day;
    }
    // Stored values outside the calendar must not reach the cell map: a stored day of 9 is shown
    // as 7.
    view.today = std::clamp(view.today, 1, kDays);
    view.claimedUpTo = std::clamp(view.claimedUpTo, 0, kDays);
    return view;
}

}  // namespace LoginCalendar

// ---- one day

namespace {

// The language text; empty before the tables are read.
std::string Text(const std::string& key) { return Table::Inited ? LanguageTool::Get(key) : std::string(); }


void Show(const engine::Ref<engine::Node>& node, bool on) {
    if (node) node->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void UILoginRewardItem::OnCreate() {
    engine::Node* node = GetNode();
    Icon = ChildComponent<engine::ui::Image>(node, "Icon");
    animator = ChildComponent<engine::ClipAnimator>(node, "Icon");
    button = ChildComponent<engine::ui::Button>(node, "Icon");
    dayText = ChildComponent<engine::ui::Label>(node, "Text");
    check = engine::Ref<engine::Node>(node->Find("check"));
    bg = ChildComponent<engine::ui::Image>(node, "lightBG");
}

// Puts the cell into its unmarked state, so it has to run before today, setCheckStatus,
// setClaimStatus and playAnimator, whose effects it would undo.
void UILoginRewardItem::setData(int day, std::shared_ptr<Framework::Tables::TableLoginReward> /*loginReward*/) {
    dayIndex = day;
    Show(check, false);
    if (bg) bg->GetNode()->SetActive(false);
    SetText(dayText, Text("day") + " " + std::to_string(day));
    if (animator) animator->SetEnabled(false);
}

void UILoginRewardItem::today() { SetText(dayText, Text("today")); }

void UILoginRewardItem::setCheckStatus() { Show(check, true); }

void UILoginRewardItem::setClaimStatus() {
    if (bg) bg->GetNode()->SetActive(true);
}

void UILoginRewardItem::playAnimator() {
    if (animator) animator->SetEnabled(true);
}

// The light background is itself the claimed state, so hiding that node by other means also
// changes this answer. A cell without the node reads as unclaimed.
bool UILoginRewardItem::Claimed() const { return bg && bg->GetNode()->ActiveSelf(); }

bool UILoginRewardItem::Checked() const { return check && check->ActiveSelf(); }

// ---- the calendar

void UILoginReward::OnAwake() {
    engine::Node* node = GetNode();
    closeBtn = ChildComponent<engine::ui::Button>(node, "root/Btnclose");
    CollectButton = ChildComponent<engine::ui::Button>(node, "root/CollectButton/GreenImage");
    collectobject = engine::Ref<engine::Node>(node->Find("root/CollectButton"));
    nextBG = engine::Ref<engine::Node>(node->Find("root/bg1"));
    nextRewardTime = ChildComponent<engine::ui::Label>(node, "root/bg1/nextRewardTime");
    nextRewardTip = ChildComponent<engine::ui::Label>(node, "root/bg/desBG/nextRewardTip");
    title = ChildComponent<engine::ui::Label>(node, "root/bg/Title");
    SetText(ChildComponent<engine::ui::Label>(node, "root/CollectButton/GreenImage/CollectText"),
            Text("claim"));
    SetText(nextRewardTip, Text("treat_yourself"));
    SetText(title, Text("treat_calendar"));
    if (closeBtn) closeBtn->Clicked().AddListener([this] { Close(false); });
    if (CollectButton) CollectButton->Clicked().AddListener({this, &UILoginReward::OnCollect});
}

void UILoginReward::OnStart() {
    using namespace LoginCalendar;
    engine::Node* node = GetNode();
    for (int day = 1; day <= kDays; ++day) {
        const std::string path = "root/bg/content/day" + std::to_string(day);
        auto item = ChildComponent<UILoginRewardItem>(node, path.c_str());
        // A missing cell is stored as an empty reference, so later lookups by day find an entry
        // and need only the null test.
        rewardItems[day] = item;
        if (item) item->setData(day, Table::Inited ? Framework::Tables::TableLoginReward::Get(day) : nullptr);
        else DebugUtil::LogWarning("UILoginReward: no cell at {0}", path);
    }
    const Stored stored = Read();
    const View view = ViewAt(SystemClock::Now(), stored);
    if (auto& cell = rewardItems[view.today]) {
        cell->today();
        if (view.claimed) cell->setCheckStatus();
        else cell->playAnimator();
    }
    setClaimStatus(view.claimedUpTo);
    Show(collectobject, !view.claimed);
    Show(nextBG, view.claimed);
    // Midnight after the last claim day. It matters only in the claimed view, since the countdown
    // label sits under nextBG, which is hidden otherwise.
    nextDay = SystemClock::SecondToDateTime(stored.date).Date().AddDays(1);
    Listen(true);
    // Fills the countdown at once instead of leaving it blank until the first tick; nextDay has to
    // be set before this.
    OnSecond();
}

void UILoginReward::OnSecond() {
    const auto left = static_cast<int>(nextDay.ToUnixSeconds() - SystemClock::Now());
    // Once midnight has passed while the panel is open, the difference turns negative and the
    // label stays at zero.
    SetText(nextRewardTime, Text("next_reward") + " " + CommonUtil::SecondToTimeFormat(std::max(left, 0)));
}

void UILoginReward::OnCollect() {
    using namespace LoginCalendar;
    StorageManager* storage = StorageManager::Inst();
    if (!storage->Inited() || !Table::Inited) return;
    // The clock is read once, so the check and the claim cannot fall on two sides of midnight.
    const int now = SystemClock::Now();
    const Stored stored = Read();
    // One claim per UTC day, even if the button is pressed again before the panel refreshes.
    if (!Claimable(now, stored)) {
        DebugUtil::LogWarning("UILoginReward: today's reward is already claimed");
        return;
    }
    const Claim claim = ClaimAt(now, stored);
    const auto row = Framework::Tables::TableLoginReward::Get(claim.day);
    // The row is checked before the first write, so a day without rewards leaves the profile as it
    // was and can be tried again.
    if (!row || !row->Rewards || row->Rewards->empty()) {
        DebugUtil::LogError("UILoginReward: no rewards for day {0} in the login reward table", claim.day);
        return;
    }
    auto* user = storage->GetStorage<StorageUserInfo>();
    // All three values belong to one claim and are written together. The new date is what makes
    // Claimable refuse a second press, so it is stored before the goods panel opens.
    user->LoginRewardLastDay(claim.after.lastDay);
    user->LoginRewardDay(claim.after.day);
    user->LoginRewardDate(claim.after.date);

    if (auto& cell = rewardItems[claim.day]) cell->today();
    setClaimStatus(claim.day);
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::UIGainGoodsPanel, false, {*row->Rewards, kPath});
    TableBI::GoodsCounts award;
    for (const auto& [id, n] : *row->Rewards) award[id] = n;
    // Reached only by a claim that was stored, so refused presses are not reported.
    TableBI::Daily_Sign(claim.day, award);
}

// Marks days 1 to index and clears none, so a smaller index later does not take marks away. An
// index of 0 marks nothing.
void UILoginReward::setClaimStatus(int index) {
    for (int day = 1; day <= index; ++day)
        if (auto& cell = rewardItems[day]) cell->setClaimStatus();
}

void UILoginReward::Listen(bool on) {
    const engine::Action tick(this, &UILoginReward::OnSecond);
    // Removing first keeps a single registration if OnStart runs again; two would update the label
    // twice a second. The removal also serves Listen(false).
    SystemClock::RemoveListener(tick);
    if (on) SystemClock::AddListener(tick);
}

// Without this the clock would go on calling a closed panel.
void UILoginReward::OnClose() { Listen(false); }

void RegisterLoginRewardPanels() {
    RegisterPanel<UILoginReward>("UILoginReward");
    engine::ComponentRegistry::Register<UILoginRewardItem>("UILoginRewardItem");
}
