#pragma once

#include <cstdint>
#include <string>

#include "level/LevelPanels.h"
#include "ui/BaseUI.h"

// The level start panel; in retry mode it follows a lost level.
class GameStartPanel final : public BaseUI {
public:
    enum class GameStartType : std::int32_t { Start = 0, Retry = 1 };
    static inline const std::string kPath = LevelPanels::kGameStartPanel;
    static inline const std::string kLifePanelPath = "Match3Submodule/Export/publicPanel/GameLifeSimplePanel";

    GameStartType type = GameStartType::Start;
    // The play action is allowed; spent by a press, given back when the panel becomes active again.
    bool valid = true;

    void SetData(const UIArgs& args) override;
    void OnStart() override { valid = true; }
    void OnClose() override { valid = true; }

    // The play button: with a life (or infinite lives) starts the player's level, ending a running
    // session first in retry mode; without one opens the lives panel. Once per opening.
    void PlayGameClick();
};
