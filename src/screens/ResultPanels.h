#pragma once

#include <cstdint>
#include <string>

#include "level/LevelPanels.h"
#include "ui/BaseUI.h"

// The goals-complete banner; the session closes it itself.
class AllGoalCompletePanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kAllGoalCompletePanel;
};

// The win panel: arguments (score, stars). Lights the first `stars` of root/Stars' marks and shows the
// score in root/Score; root/BtnContinue closes it.
class GameWinPanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kGameWinPanel;
    std::int32_t score = 0;
    std::int32_t stars = 0;
    void OnAwake() override;
    void SetData(const UIArgs& args) override;
};

// The no-solution panel: says the board has no move left; its close and retry buttons both lead to
// the start panel in retry mode. The session that opened it ends itself.
class GameRetryPanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kGameRetryPanel;
    void OnAwake() override;
    void RetryClick();
};
