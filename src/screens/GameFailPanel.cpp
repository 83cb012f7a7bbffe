#include "screens/GameFailPanel.h"

#include <utility>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "level/LevelHelper.h"
#include "level/SessionInfo.h"

void GameFailPanel::OnAwake() {
    engine::Ref<GameFailPanel> self(this);
    if (auto* moves = ChildComponent<engine::ui::Button>(GetNode(), "root/BtnMoves").Get())
        moves->Clicked().AddListener(engine::Action([self] {
            if (self) self->TakeExtraMoves();
        }));
    if (auto* giveUp = ChildComponent<engine::ui::Button>(GetNode(), "root/BtnGiveUp").Get())
        giveUp->Clicked().AddListener(engine::Action([self] {
            if (self) self->GiveUp();
        }));
}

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
