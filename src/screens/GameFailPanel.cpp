#include "screens/GameFailPanel.h"

#include <utility>

#include "level/LevelHelper.h"
#include "level/SessionInfo.h"

void GameFailPanel::TakeExtraMoves() {
    LevelHelper::AddFiveMove(0);
    SessionInfo* session = SessionInfo::current();
    if (!session || session->selectMoveBoosterResult != SessionInfo::SelectMoveBooster::Use) return;
    answered_ = true;
    Close(false);
}

void GameFailPanel::OnClose() {
    // The panel goes back to the pool.
    if (std::exchange(answered_, false)) return;
    if (SessionInfo* session = SessionInfo::current())
        session->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::UnUse;
}
