#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

// The home page's first-sale offer button: shown from the level the game constants name until the
// first purchase; on the first home entry of a run, after the login reward, it queues its panel.
class FirstSalePromotionController final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;

    void Init();
    void Refresh();
    void OnClick();
    void OnClose() {}
};
