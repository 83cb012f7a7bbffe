/*
 * Runs the daily target widget: one table row per day-long slot counted from GameStartTime, its
 * progress against the row's goal and a countdown to the next slot. Refresh is the centre: it
 * picks the row, hides the widget or fills it, and subscribes OnSecond, which calls Refresh again
 * when a slot begins. The collected mark and the behaviour counts are looked up by SystemClock's
 * date key, while the row follows the slot. The first unfinished target shown also queues an
 * introduction whose highlight is placed anew each frame.
 */
#include "home/DailyTargetController.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/CommonUtil.h"
#include "core/DebugUtil.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Delegate.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Routine.h"
#include "engine/TextFormat.h"
#include "engine/TweenManager.h"
#include "engine/ui/Rect.h"
#include "home/GameDailyTargetPanel.h"
#include "level/LevelHelper.h"
#include "level/MatchBIHelper.h"
#include "screens/UITutorialPanel.h"
#include "tables/Table.h"
#include "ui/BaseUI.h"
#include "ui/LanguageTool.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"

namespace {

using Framework::Storage::StorageUserInfo;
using Framework::Tables::TableDailyTarget;

StorageUserInfo* StoredUser() {
    return Framework::Storage::StorageManager::Inst()->GetStorage<StorageUserInfo>();
}

// Each bad state of the table is told once per run.
bool toldEmpty = false;
bool toldEarly = false;
bool toldMissingSlot = false;
// Runs for its side effect: the flags outlive an engine run, so the hook clears them and the next
// run reports its own bad states.
const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { toldEmpty = toldEarly = toldMissingSlot = false; });
    return true;
}();

// A node by its path from a scene root.
engine::Node* FindInScene(const std::string& path) {
    if (!engine::Engine::HasCurrent()) return nullptr;
    // "A/B/C" is split into the root name "A" and the path "B/C" below it; without a slash the
    // whole path is the root's name.
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const auto& root : engine::Engine::Current().Roots()) {
        if (!root || root->Name() != first) continue;
        if (slash == std::string::npos) return root.get();
        // Roots may share a name, so one that lacks the rest of the path does not end the search.
        if (engine::Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The circle round the border without a hole and the arrow below it, placed in the frame of the
// overlay's layer: the overlay fills it, and its own frame is scaled while it opens.
void PlaceIntroduction(UITutorialSimplePanel& panel, engine::Node& border) {
    engine::Node* layer = panel.GetNode()->Parent();
    auto* rect = border.GetComponent<engine::ui::Rect>();
    auto* frame = layer ? layer->GetComponent<engine::ui::Rect>() : nullptr;
    if (!rect || !frame) return;
    const engine::ui::Box box = rect->LocalBox();
    // The border and the layer have different frames, so each point goes from the border to the
    // screen and from there into the layer.
    const engine::Vec2 center = frame->ScreenToLocal(rect->LocalToScreen(box.Center()));
    const engine::Vec2 a = frame->ScreenToLocal(rect->LocalToScreen(box.Min()));
    const engine::Vec2 b = frame->ScreenToLocal(rect->LocalToScreen(box.Max()));
    // A size must be positive even if the conversion swaps the order of the two corners, hence the
    // absolute values.
    panel.showCircle(center, std::abs(b.x - a.x), std::abs(b.y - a.y), false);
    const engine::Vec3 offset{0, -150, 0};
    panel.showArrow(nullptr, &border, offset, "up");
    if (engine::Node* arrow = panel.arrow1.Get()) {
        // Replaces the position showArrow gave with the same offset converted into the layer's
        // frame; the arrow's own z is kept.
        const engine::Vec2 at = frame->ScreenToLocal(rect->LocalToScreen({offset.x, offset.y}));
        arrow->SetLocalPosition({at.x, at.y, arrow->LocalPosition().z});
    }
}

// The home page may still be sliding into place: the highlight follows the border while it shows.
engine::Routine FollowBorder(engine::Ref<UITutorialSimplePanel> panel, engine::Ref<engine::Node> border) {
    // The conditions are tested again after each frame's wait, since panel or border may be gone
    // by then. A closing panel ends the routine as well.
    while (panel && border && !panel->IsCloseing()) {
        PlaceIntroduction(*panel, *border);
        co_yield engine::WaitFrame{};
    }
}

// The introduction: the dialog, the circle and the arrow at the widget's border, looked up by its
// scene path, else the widget's own.
void FillIntroduction(BaseUI* ui, const engine::Ref<engine::Node>& own) {
    auto* panel = dynamic_cast<UITutorialSimplePanel*>(ui);
    if (!panel) return;
    panel->Clear();
    panel->showDialogWithBtn({0, -150, 0}, LanguageTool::Get("target_des"));
    engine::Node* border = FindInScene(DailyTargetController::kTutorialBorderPath);
    if (!border) border = own.Get();
    if (border)
        panel->StartRoutine(FollowBorder(engine::Ref<UITutorialSimplePanel>(panel), engine::Ref<engine::Node>(border)));
    else DebugUtil::LogWarning("DailyTargetController: no tutorialBorder; the introduction shows only its text");
}

}  // namespace

void DailyTargetController::Init() {
    (void)kResetRegistered;
    engine::Node* node = GetNode();
    button = engine::Ref<engine::ui::Button>(node->GetComponent<engine::ui::Button>());
    if (button) button->Clicked().AddListener(engine::Bind(this, &DailyTargetController::OnClick));
    else DebugUtil::LogWarning("DailyTargetController: no button on the widget");
    tipText = ChildComponent<engine::ui::Label>(node, "silkBG/TipText");
    progressImage = ChildComponent<engine::ui::Image>(node, "silkBG/progress");
    targetIcon = ChildComponent<engine::ui::Image>(node, "Icon");
    Refresh();
}

void DailyTargetController::Refresh() {
    // Removed before anything else, so that each early return leaves no countdown running and a
    // repeated Refresh ends with one subscription, not two.
    SystemClock::RemoveListener(engine::Bind(this, &DailyTargetController::OnSecond));
    finish = false;
    StorageUserInfo* user = StoredUser();
    const std::string today = SystemClock::DateKey();
    // No row is looked up when today's reward is already collected or the player's level is too
    // low, and the widget is then hidden just as when the table yields none.
    const RowPtr row = user->DailyTargetRewardCollected().Item(today) || !isLevelReachToShow()
                           ? nullptr
                           : GetDailyTargetOfToday();
    // Kept for OnClick, which hands this same row to the panel and does nothing while it is null.
    dailyTarget = row;
    if (!row) {
        GetNode()->SetActive(false);
        return;
    }
    if (targetIcon) targetIcon->SetSpritePath(kIconFolder + row->Icon.value_or(""));
    const int count = MatchBIHelper::GetBehaviourCount(today, TypeOf(row));
    if (count >= row->GoalNum) {
        finish = true;
        if (tipText) tipText->SetText(LanguageTool::Get("finished"));
        if (progressImage) progressImage->SetFillAmount(Progress(count, row->GoalNum));
        return;
    }
    GetNode()->SetActive(true);
    if (progressImage) progressImage->SetFillAmount(Progress(count, row->GoalNum));
    ShowCountdown();
    SystemClock::AddListener(engine::Bind(this, &DailyTargetController::OnSecond));

    if (!user->HasTutorialDailyTarget()) {
        // Set before the push, so that the next Refresh does not queue the introduction a second
        // time.
        user->HasTutorialDailyTarget(true);
        // Looked up now, but used only if the scene path finds no border when the panel opens.
        engine::Ref<engine::Node> border(GetNode()->FindChild("tutorialBorder"));
        PopStackManager::Inst()->Push(UITutorialSimplePanel::kPath, PopPriority::TutorialDailyTarget,
                                      [border](BaseUI* ui) { FillIntroduction(ui, border); });
    }
}

bool DailyTargetController::SlotBeginsNow() {
    const int start = Table::GameConst.GameStartTime();
    const std::int64_t now = SystemClock::Now();
    constexpr std::int64_t kDay = 86400;
    // True only in the very second a slot starts: with a start of 1000, that is at 1000, 87400 and
    // so on. The first test is needed because the remainder is also 0 exactly one day before the
    // start.
    return now >= start && (now - start) % kDay == 0;
}

void DailyTargetController::OnSecond() {
    // A new slot means another row, icon and goal, so everything is read again; in the other
    // seconds only the text changes.
    if (SlotBeginsNow()) {
        Refresh();
        return;
    }
    ShowCountdown();
}

void DailyTargetController::ShowCountdown() {
    if (tipText)
        tipText->SetText(CommonUtil::SecondToTimeFormat(SecondsLeftOfSlot(SystemClock::Now(), Table::GameConst.GameStartTime())));
}

void DailyTargetController::OnClick() {
    if (!dailyTarget) return;
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(GameDailyTargetPanel::kPath, false, {std::any(dailyTarget)});
}

// Unsubscribing works by binding the same object and method again, so this must match the
// AddListener call in Refresh.
void DailyTargetController::OnClose() { SystemClock::RemoveListener(engine::Bind(this, &DailyTargetController::OnSecond)); }

// A widget destroyed without being closed must not stay subscribed to the clock.
void DailyTargetController::OnDestroy() { OnClose(); }

void DailyTargetController::Shake() {
    engine::Node& node = *GetNode();
    // Same order as needed for any repeated punch: stop the old one, restore the scale, then
    // start, or the leftover scale would become the new base.
    engine::TweenManager::Current().KillTarget(&node);
    node.SetLocalScale({1, 1, 1});
    engine::TweenPunchScale(node, {0.2f, 0.2f, 0.2f}, 0.3f, {10, 1});
}

bool DailyTargetController::isLevelReachToShow() {
    return DataManager::Inst()->userInfo()->Level() >= Table::GameConst.ShowDailyTargetLevel();
}

DailyTargetController::RowPtr DailyTargetController::GetDailyTargetOfToday() {
    return SelectRow(TableDailyTarget::GetAll(), SystemClock::Now(), Table::GameConst.GameStartTime());
}

bool DailyTargetController::isTargetReach() {
    // Picks the row afresh instead of using dailyTarget, so the answer does not depend on an
    // earlier Refresh.
    const RowPtr row = GetDailyTargetOfToday();
    if (!row) return false;
    return MatchBIHelper::GetBehaviourCount(SystemClock::DateKey(), TypeOf(row)) >= row->GoalNum;
}

DailyTargetController::RowPtr DailyTargetController::SelectRow(const std::vector<RowPtr>& rows, std::int64_t now,
                                                               std::int64_t gameStartTime) {
    // An empty table has to be caught here, as its size is the divisor of the remainder below.
    if (rows.empty()) {
        if (!std::exchange(toldEmpty, true)) engine::Log::Error("DailyTarget: the table has no rows; no daily target");
        return nullptr;
    }
    // A clock more than a day before the start would give a negative day and with it a slot below
    // 1.
    if (now < gameStartTime) {
        if (!std::exchange(toldEarly, true))
            engine::Log::Error("DailyTarget: the clock is before GameStartTime; no daily target");
        return nullptr;
    }
    // Whole days since the start, wrapped over the number of rows and counted from 1. With a start
    // of 1000 and 3 rows, now = 260200 gives day 3 and slot 1 again.
    const std::int64_t day = (now - gameStartTime) / 86400;
    const int slot = static_cast<int>(day % static_cast<std::int64_t>(rows.size())) + 1;
    // Rows are matched by their Index and not by position, so their order is free, but the Indexes
    // must cover 1 to the number of rows.
    for (const RowPtr& row : rows)
        if (row && row->Index == slot) return row;
    if (!std::exchange(toldMissingSlot, true))
        engine::Log::Error(engine::Format("DailyTarget: no row has the Index {0}; no daily target", slot));
    return nullptr;
}

int DailyTargetController::SecondsLeftOfSlot(std::int64_t now, std::int64_t gameStartTime) {
    std::int64_t e = (now - gameStartTime) % 86400;
    // The remainder keeps the sign of a clock before the start. With now = 900 and start = 1000 it
    // is -100, which becomes 86300 and leaves the correct 100 seconds.
    if (e < 0) e += 86400;
    // Ranges from 86400 in the first second of a slot down to 1 in its last; it does not reach 0.
    return static_cast<int>(86400 - e);
}

float DailyTargetController::Progress(int count, int goalNum) {
    // Keeps zero out of the division and agrees with Refresh, where a count of 0 already meets
    // such a goal.
    if (goalNum <= 0) {
        engine::Log::Error(engine::Format("DailyTarget: a GoalNum of {0} counts as reached", goalNum));
        return 1;
    }
    // Counts beyond the goal are cut to a full bar: 3 of 5 gives 0.6 and 7 of 5 gives 1.
    return std::clamp(static_cast<float>(count) / static_cast<float>(goalNum), 0.0f, 1.0f);
}

MatchBIHelper::MatchBIType DailyTargetController::TypeOf(const RowPtr& row) {
    return row ? MatchBIHelper::ParseTargetType(row->TargetType) : MatchBIHelper::MatchBIType::None;
}

int DailyTargetController::CoinReward(const RowPtr& row) {
    if (row && row->Rewards) {
        // A null row, a row without rewards and rewards without coins all end in the same error
        // and 0, with 0 printed as the id of a null row.
        const auto it = row->Rewards->find(Table::GoodsId.Coin());
        if (it != row->Rewards->end()) return it->second;
    }
    engine::Log::Error(engine::Format("DailyTarget: row {0} has no coin reward", row ? row->Id : 0));
    return 0;
}

namespace MatchBIHelper {

std::int32_t GetLevelBehaviourCountOfTodayTarget() {
    const auto row = DailyTargetController::GetDailyTargetOfToday();
    if (!row) return 0;
    // Takes the count from LevelHelper, unlike the widget, which measures its goal against
    // MatchBIHelper's GetBehaviourCount; only the row and its type are shared.
    return LevelHelper::GetBehaviourCount(SystemClock::DateKey(), DailyTargetController::TypeOf(row));
}

}  // namespace MatchBIHelper

void RegisterDailyTarget() {
    engine::ComponentRegistry::Register<DailyTargetController>("DailyTargetController");
    RegisterPanel<GameDailyTargetPanel>("GameDailyTargetPanel");
}
