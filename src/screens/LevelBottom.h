#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
}

// The level screen's bottom bar: the settings button and the quit action.
class LevelBottom final : public engine::Component {
public:
    bool inited = false;

    void Init();
    void Clear();
    // Opens the in-level settings while the board waits for a move and no booster is queued.
    void SettingButtonClick();
    // The back key of the level screen: the click sound, then the quit panel unless the level is ending.
    void HomeButtonClick();

private:
    engine::Ref<engine::ui::Button> settings_;
};
