/*
 * Shows one daily target row with its progress and countdown, and hands out its reward. SetData
 * picks the row, fills the widgets and ends in Refresh, which decides whether the per-second
 * listener runs. While it runs, OnSecond redraws the countdown and goes back to Refresh when a
 * slot begins. Closing and destroying both take the listener off the clock.
 */
#include "home/GameDailyTargetPanel.h"

#include <any>
#include <typeinfo>

#include "core/CommonUtil.h"
#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Delegate.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TextFormat.h"
#include "home/DailyTargetController.h"
#include "level/MatchBIHelper.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace {

using Framework::Storage::StorageUserInfo;

StorageUserInfo* StoredUser() {
    return Framework::Storage::StorageManager::Inst()->GetStorage<StorageUserInfo>();
}

// Labels that OnAwake did not find are skipped, so the rest of the panel still fills.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Binds the same object and method each time, which lets a listener be removed without storing the
// delegate that was added.
engine::Action Tick(GameDailyTargetPanel* panel) { return engine::Bind(panel, &GameDailyTargetPanel::OnSecond); }

}  // namespace

void GameDailyTargetPanel::OnAwake() {
    engine::Node* node = GetNode();
    title = ChildComponent<engine::ui::Label>(node, "root/bannerBG/Title");
    tipText = ChildComponent<engine::ui::Label>(node, "root/rewardBG/Image/tipText");
    icon = ChildComponent<engine::ui::Image>(node, "root/TargetIcon");
    description = ChildComponent<engine::ui::Label>(node, "root/Description");
    progressTxt = ChildComponent<engine::ui::Label>(node, "root/progress/Text");
    coinTxt = ChildComponent<engine::ui::Label>(node, "root/Coin/num");
    progressImage = ChildComponent<engine::ui::Image>(node, "root/progress/progress");
    CollectButton = ChildComponent<engine::ui::Button>(node, "root/CollectButton/GreenImage");
    if (CollectButton) CollectButton->Clicked().AddListener(engine::Bind(this, &GameDailyTargetPanel::OnCollect));
    if (!CloseButton) CloseButton = ChildComponent<engine::ui::Button>(node, "root/CloseBtn");
    if (CloseButton) CloseButton->Clicked().AddListener(engine::Action([this] { Close(false); }));
}

void GameDailyTargetPanel::SetData(const UIArgs& args) {
    using Framework::Tables::TableDailyTarget;
    // Tried in order: a row, an int Id, then today's row, which is used only when no argument was
    // given at all. An argument that yields no row does not fall back to today's.
    dailyTarget = UIArg<TableDailyTarget::RowPtr>(args, 0);
    // Opened by hand (a debug switch): a row Id, else today's row.
    if (!dailyTarget && !args.empty() && args[0].type() == typeid(int)) dailyTarget = TableDailyTarget::Get(UIArg<int>(args, 0));
    if (!dailyTarget && args.empty() && Table::Inited) dailyTarget = DailyTargetController::GetDailyTargetOfToday();
    if (!dailyTarget) {
        engine::Log::Warning("GameDailyTargetPanel: opened without a daily target row; it shows nothing");
        // Without a row this only takes an earlier tick off the clock, so a reopened panel does
        // not go on counting for its old row.
        Refresh();
        return;
    }
    const auto& row = *dailyTarget;
    SetText(title, LanguageTool::Get(row.TitleTxtId.value_or("")));
    SetText(coinTxt, "+" + std::to_string(DailyTargetController::CoinReward(dailyTarget)));
    SetText(description, engine::Format(LanguageTool::Get(row.descriptionTxtId.value_or("")), row.GoalNum));
    if (icon) icon->SetSpritePath(DailyTargetController::kIconFolder + row.Icon.value_or(""));

    // Count, bar and collect button are worked out here only; the later ticks change nothing but
    // the tip text.
    const int count =
        MatchBIHelper::GetBehaviourCount(SystemClock::DateKey(), DailyTargetController::TypeOf(dailyTarget));
    SetText(progressTxt, engine::Format("{0}/{1}", count, row.GoalNum));
    if (progressImage) progressImage->SetFillAmount(DailyTargetController::Progress(count, row.GoalNum));
    const bool reached = count >= row.GoalNum;
    // The parents are switched, so the bar goes together with its text. With a goal of 5, a count
    // of 4 shows the bar with "4/5", and a count of 5 shows the collect button in its place.
    if (progressImage && progressImage->GetNode()->Parent()) progressImage->GetNode()->Parent()->SetActive(!reached);
    if (CollectButton && CollectButton->GetNode()->Parent()) CollectButton->GetNode()->Parent()->SetActive(reached);
    Refresh();
}

void GameDailyTargetPanel::Refresh() {
    // Removing first keeps one registration however often Refresh runs, and leaves none when one
    // of the returns below is taken.
    SystemClock::RemoveListener(Tick(this));
    if (!dailyTarget || !DailyTargetController::isLevelReachToShow()) return;
    if (DailyTargetController::isTargetReach()) {
        SetText(tipText, LanguageTool::Get("finished"));
        return;
    }
    // Drawn at once, otherwise the tip would keep its old text until the first tick.
    ShowCountdown();
    SystemClock::AddListener(Tick(this));
}

void GameDailyTargetPanel::OnSecond() {
    // A slot start repeats the whole check, which can end the ticking if the target is reached by
    // then.
    if (DailyTargetController::SlotBeginsNow()) {
        Refresh();
        return;
    }
    ShowCountdown();
}

void GameDailyTargetPanel::ShowCountdown() {
    // Worked out from the clock on each call instead of counted down, so a late or skipped tick
    // leaves no drift.
    SetText(tipText, CommonUtil::SecondToTimeFormat(
                         DailyTargetController::SecondsLeftOfSlot(SystemClock::Now(), Table::GameConst.GameStartTime())));
}

void GameDailyTargetPanel::OnCollect() {
    if (!dailyTarget) return;
    StorageUserInfo* user = StoredUser();
    // Read once, so the check and the mark below use the same day's key.
    const std::string today = SystemClock::DateKey();
    if (user->DailyTargetRewardCollected().Item(today)) {
        DebugUtil::LogWarning("GameDailyTargetPanel: today's reward is already collected");
        Close(false);
        return;
    }
    // Both arguments are copies, so the gain panel does not depend on this panel or its row once
    // this one closes. A row without rewards passes an empty dictionary.
    const UIArgs args{std::any(dailyTarget->Rewards.value_or(Dic_int_int{})), std::any(std::string(kPath))};
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::UIGainGoodsPanel, false, args);
    Close(false);
    // Uses only locals fetched before Close, so marking the day needs nothing from the closed
    // panel.
    user->DailyTargetRewardCollected().Item(today, true);
}

void GameDailyTargetPanel::OnClose() { SystemClock::RemoveListener(Tick(this)); }

// Covers a panel destroyed without being closed first; the clock would otherwise keep calling a
// dead object.
void GameDailyTargetPanel::OnDestroy() { SystemClock::RemoveListener(Tick(this)); }
