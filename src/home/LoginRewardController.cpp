/*
 * Shows a badge while a login reward can be claimed and opens the calendar panel. Init binds the
 * button and animator and calls Refresh, which recomputes the badge from the clock and the stored
 * calendar and may queue the panel. Clear undoes the button binding.
 */
#include "home/LoginRewardController.h"

#include "core/SystemClock.h"
#include "data/DataManager.h"
#include "data/GameRunTimeData.h"
#include "data/StorageManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "home/UILoginReward.h"
#include "tables/Table.h"
#include "ui/BaseUI.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"

void LoginRewardController::Init() {
    engine::Node* node = GetNode();
    button = engine::Ref<engine::ui::Button>(node->GetComponent<engine::ui::Button>());
    animator = ChildComponent<engine::ClipAnimator>(node, "TipImage");
    if (animator) animator->SetEnabled(false);
    Refresh();
    // Each Init adds a listener, so a repeated Init without Clear would make one tap call OnClick
    // twice. Clear has to name the same object and method to remove it.
    if (button) button->Clicked().AddListener({this, &LoginRewardController::OnClick});
}

void LoginRewardController::Refresh() {
    // Nothing waits before the tables and the profile are read.
    const bool ready = Table::Inited && Framework::Storage::StorageManager::Inst()->Inited();
    // The short circuit keeps LoginCalendar::Read from running until both the tables and the
    // storage are ready.
    const bool claimable = ready && LoginCalendar::Claimable(SystemClock::Now(), LoginCalendar::Read());
    if (animator) {
        // The animator draws nothing by itself: its badge shows only while it runs.
        animator->SetEnabled(claimable);
        animator->GetNode()->SetActive(claimable);
    }
    if (!claimable) return;
    GameRunTimeData* run = GameRunTimeData::Inst();
    // The flag lives in the run-wide data, so a rebuilt widget does not queue the panel again. A
    // level that is too low leaves the flag unset: a player at level 2 is skipped, and the first
    // claimable Refresh at level 3 queues it.
    if (DataManager::Inst()->userInfo()->Level() < kAutoPopLevel || run->finishLoginRewardPanelAutoPop) return;
    run->finishLoginRewardPanelAutoPop = true;
    PopStackManager::Inst()->Push(UILoginReward::kPath, PopPriority::UILoginReward);
}

void LoginRewardController::OnClick() {
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UILoginReward::kPath);
}

void LoginRewardController::Clear() {
    if (button) button->Clicked().RemoveListener({this, &LoginRewardController::OnClick});
}
