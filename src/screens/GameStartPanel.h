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

    GameStartType type = GameStartType::Start;
    void SetData(const UIArgs& args) override;
};
