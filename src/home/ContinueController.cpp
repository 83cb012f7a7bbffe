/*
 * Shows or hides the win-streak widget by the player's level and decides when the crown panel pops
 * up by itself. Refresh compares the current step with the one kept in LevelHelper, while a click
 * opens the panel directly and without animation.
 */
#include "home/ContinueController.h"

#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "home/ContinueWinPanel.h"
#include "level/LevelHelper.h"
#include "tables/Table.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"

void ContinueController::Init() {
    button = engine::Ref<engine::ui::Button>(GetNode()->GetComponent<engine::ui::Button>());
    Refresh();
    if (button) button->Clicked().AddListener({this, &ContinueController::OnClick});
}

void ContinueController::Refresh() {
    engine::Node* node = GetNode();
    // Hidden first, so that either early return below leaves the widget hidden.
    node->SetActive(false);
    if (!Table::Inited || !Framework::Storage::StorageManager::Inst()->Inited()) return;
    UserInfo* user = DataManager::Inst()->userInfo();
    const int level = user->Level();
    if (level < Table::GameConst.continuedWin_unlockLevel()) return;
    node->SetActive(true);
    LevelHelper* helper = LevelHelper::Inst();
    const int step = user->CurrentContinuedWinRewardLevel();
    // A stored -1 queues nothing, and neither does a step that has not risen: from 1 to 2 the
    // panel is queued, and the next Refresh finds 2 >= 2 and stops.
    if (helper->oldContinuedWin == -1 || helper->oldContinuedWin >= step ||
        level > Table::GameConst.notPopContinueWinPanelAfterThisLevel())
        return;
    // Queued once per rise: the next level start overwrites it.
    helper->oldContinuedWin = step;
    PopStackManager::Inst()->Push(ContinueWinPanel::kPath, PopPriority::ContinueWinPanel, nullptr, {std::any(true)});
}

void ContinueController::OnClick() {
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(ContinueWinPanel::kPath, false, {std::any(false)});
}

void ContinueController::Clear() {
    if (button) button->Clicked().RemoveListener({this, &ContinueController::OnClick});
}
