/*
 * Drives the star race button on the home page. Init finds the child widgets and hands over to
 * Refresh, which decides from the widget's own copy of the activity whether the node shows and in
 * which state. An activity update replaces that copy and refreshes again, while a clock tick
 * rewrites the time left and falls back to Refresh at zero. Refresh removes its listeners before
 * adding them, so it can be repeated freely. A tap reads the same copy, together with localJoined,
 * to pick the panel.
 */
#include "home/PersonalRaceStarRankController.h"

#include "core/CommonUtil.h"
#include "core/DebugUtil.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/ServerDataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Delegate.h"
#include "engine/Node.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/GoodsPanels.h"
#include "level/LevelHelper.h"
#include "tables/Table.h"
#include "ui/BaseUI.h"
#include "ui/LanguageTool.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"
#include "ui/UIModuleEnum.h"
#include "ui/UiTables.h"

namespace {

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

const ActivityItem* RaceOfList() {
    return ServerDataManager::Inst()->activityInfo()->GetActivityItem(PersonalRaceStarRankController::activityName);
}

// Gives empty text until the UI tables are loaded, so an early Refresh looks up no key.
std::string Text(const std::string& key) { return UiTables::Inited() ? LanguageTool::Get(key) : std::string(); }

void OpenPanel(const char* path) {
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(path);
}

}  // namespace

void PersonalRaceStarRankController::Init() {
    engine::Node* node = GetNode();
    button = engine::Ref<engine::ui::Button>(node->GetComponent<engine::ui::Button>());
    rankText = ChildComponent<engine::ui::Label>(node, "Rank");
    tipText = ChildComponent<engine::ui::Label>(node, "silkBG/TipText");
    animator = ChildComponent<engine::ClipAnimator>(node, "Icon");
    if (button) {
        const engine::Action click(this, &PersonalRaceStarRankController::OnClick);
        // Removed before it is added, so a second Init does not make one tap run OnClick twice.
        button->Clicked().RemoveListener(click);
        button->Clicked().AddListener(click);
    }
    if (const ActivityItem* item = RaceOfList()) activityItem = *item;
    // Has to come before Refresh, which starts the breathing clip only from the "Empty" state.
    if (animator) animator->Play("Empty");
    Refresh();
}

void PersonalRaceStarRankController::Refresh() {
    const engine::Action update(this, &PersonalRaceStarRankController::OnActivityUpdate);
    const engine::Action win(this, &PersonalRaceStarRankController::OnLevelWin);
    // Both events stay registered even when the node ends up hidden, since a later activity update
    // can show it again.
    EventUtil::EventDispatcher::RemoveEventListener(EventKey::OnActivityItemsUpdate, update);
    EventUtil::EventDispatcher::AddEventListener(EventKey::OnActivityItemsUpdate, update);
    EventUtil::EventDispatcher::RemoveEventListener(EventKey::OnLevelWin, win);
    EventUtil::EventDispatcher::AddEventListener(EventKey::OnLevelWin, win);
    const engine::Action tick(this, &PersonalRaceStarRankController::OnSecond);
    SystemClock::RemoveListener(tick);
    finish = false;

    const int now = SystemClock::Now();
    // Without a loaded profile there is no level to open the race at.
    const int level = goodsui::ProfileReady() ? DataManager::Inst()->userInfo()->Level() : 0;
    // A ranked player keeps the widget after the race, an unranked one loses it at the earlier of
    // the two end times. With EndTime 900 and CompetitionEndTime 1000, at 950 rank 4 still shows
    // and rank 0 does not.
    const bool shown = activityItem && level >= Table::GameConst.PersonalStarRaceOpenLevel() &&
                       (activityItem->rank != 0 ||
                        (now < activityItem->EndTime && now < activityItem->CompetitionEndTime));
    GetNode()->SetActive(shown);
    if (!shown) return;

    if (animator) {
        animator->SetBool("breath1", false);
        if (LevelHelper::Inst()->LevelStar >= 1 && animator->CurrentStateName(0) == "Empty") animator->Play("BreathAnim");
    }
    auto* stored = StorageManager::Inst()->GetStorage<StorageUserInfo>();
    if (stored && !stored->HasTutorialPersonalRace()) {
        // Set before the push, so the next Refresh does not queue the invitation again.
        stored->HasTutorialPersonalRace(true);
        PopStackManager::Inst()->Push(UIModuleEnum::UIPersonalStarRaceInvitePanel,
                                      PopPriority::UIPersonalStarRaceInvitePanel);
    }
    if (rankText) rankText->SetText(activityItem->rank != 0 ? std::to_string(activityItem->rank) : std::string());
    if (activityItem->isRewarded <= 0 && now < activityItem->CompetitionEndTime) {
        // Called directly so the time appears without waiting for a tick. If the end passes just
        // before this call, the nested Refresh sets finish for a ranked player, and the test below
        // leaves the tick off.
        OnSecond();
        if (!finish) SystemClock::AddListener(tick);
    } else {
        finish = true;
        if (tipText) tipText->SetText(Text("finished"));
    }
}

void PersonalRaceStarRankController::OnSecond() {
    if (!activityItem) return;
    const int left = activityItem->CompetitionEndTime - SystemClock::Now();
    if (left <= 0) {
        // With the end passed, Refresh takes its finished or hidden path, so the two methods do
        // not keep calling each other.
        Refresh();
        return;
    }
    if (tipText) tipText->SetText(CommonUtil::SecondToTimeFormat(left));
}

void PersonalRaceStarRankController::OnActivityUpdate() {
    const ActivityItem* item = RaceOfList();
    if (!item) return;
    // localJoined belongs to one run, so a new activityUuid clears it. The comparison must precede
    // the assignment, which overwrites the old id.
    if (!activityItem || item->activityUuid != activityItem->activityUuid) localJoined = false;
    activityItem = *item;
    Refresh();
}

void PersonalRaceStarRankController::OnLevelWin() {
    if (activityItem && activityItem->IsRacing()) localJoined = true;
}

void PersonalRaceStarRankController::OnClick() { StartRoutine(ClickRoutine()); }

engine::Routine PersonalRaceStarRankController::ClickRoutine() {
    if (activityItem && activityItem->rank >= 1) {
        OpenPanel(UIModuleEnum::UIPersonalStarRacePanel);
    } else if (localJoined) {
        auto* storage = StorageManager::Inst();
        // A win is known here but no rank yet, so the local data is saved before the ranking
        // opens. The pause is a fixed 0.1 seconds, not tied to the outcome of the save.
        storage->SaveToRemote(storage->LocalVersion());
        co_yield engine::WaitSeconds{0.1};
        OpenPanel(UIModuleEnum::UIPersonalStarRacePanel);
    } else {
        OpenPanel(UIModuleEnum::UIPersonalStarRaceInvitePanel);
    }
}

// Runs from both OnClose and OnDestroy, so removing an absent listener has to be harmless. The
// actions are built anew and must match the added ones by object and method.
void PersonalRaceStarRankController::StopListening() {
    EventUtil::EventDispatcher::RemoveEventListener(EventKey::OnActivityItemsUpdate,
                                                    engine::Action(this, &PersonalRaceStarRankController::OnActivityUpdate));
    EventUtil::EventDispatcher::RemoveEventListener(EventKey::OnLevelWin,
                                                    engine::Action(this, &PersonalRaceStarRankController::OnLevelWin));
    // The clock outlives the page: a tick left behind would call into a closed widget.
    SystemClock::RemoveListener(engine::Action(this, &PersonalRaceStarRankController::OnSecond));
}

void PersonalRaceStarRankController::OnClose() { StopListening(); }

void PersonalRaceStarRankController::OnDestroy() {
    StopListening();
    engine::Component::OnDestroy();
}
