#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "screens/BoosterItem.h"

namespace engine::ui {
class Button;
}

// The level screen's bottom bar: the in-level booster buttons, the settings button and the quit action.
class LevelBottom final : public engine::Component {
public:
    // The goods ids of the in-level boosters, in table order.
    std::vector<int> boosterGoods;
    // One button per booster goods, same order.
    std::vector<engine::Ref<BoosterItem>> boosterItems;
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
