#pragma once

#include <string>

#include "level/LevelPanels.h"
#include "ui/BaseUI.h"

// Offers extra moves when the moves are used up. Its answer goes to the session's
// selectMoveBoosterResult: Use after the moves were bought, UnUse when it closes without. Its buttons
// root/BtnMoves and root/BtnGiveUp take the moves or give up.
class GameFailPanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kGameFailPanel;

    // The player takes the extra moves: the booster is queued on the session and the answer is Use.
    void TakeExtraMoves();
    // Giving up.
    void GiveUp() { Close(false); }
    void OnAwake() override;
    void OnClose() override;

private:
    bool answered_ = false;
};
