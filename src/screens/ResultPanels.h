#pragma once

#include <string>

#include "level/LevelPanels.h"
#include "ui/BaseUI.h"

// The no-solution panel: says the board has no move left; its close and retry buttons both lead to
// the start panel in retry mode. The session that opened it ends itself.
class GameRetryPanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kGameRetryPanel;
    void OnAwake() override;
    void RetryClick();
};
