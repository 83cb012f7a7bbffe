#pragma once

#include <string>

#include "level/LevelPanels.h"
#include "ui/BaseUI.h"

// The no-solution panel; its buttons open the start panel in retry mode.
class GameRetryPanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kGameRetryPanel;
    void OnAwake() override;
};
