#pragma once

#include <string>

#include "level/LevelPanels.h"
#include "ui/BaseUI.h"

// The level's goal banner: shows the goals for a while, then closes itself.
class GameTargetPanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kGameTargetPanel;
    // False while the banner is up, true once it has closed; the session start waits for it.
    static inline bool End = false;

    float showSeconds = 1.5f;

    void OnStart() override;
    void OnClose() override {
        End = true;
        started_ = false;  // the panel goes back to the pool
    }

private:
    engine::Routine CloseLater();
    bool started_ = false;
};
