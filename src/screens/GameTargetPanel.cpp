#include "screens/GameTargetPanel.h"

void GameTargetPanel::OnStart() {
    if (started_) return;
    started_ = true;
    End = false;
    StartRoutine(CloseLater());
}

engine::Routine GameTargetPanel::CloseLater() {
    co_yield engine::WaitSeconds{showSeconds};
    Close(false);
}
