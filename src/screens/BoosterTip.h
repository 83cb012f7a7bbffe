#pragma once

#include "engine/Component.h"

// The level screen's booster description panel; selected while a booster is armed.
class BoosterTip final : public engine::Component {
public:
    bool selected = false;
};
