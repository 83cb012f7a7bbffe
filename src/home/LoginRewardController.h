#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/ui/Button.h"

// The home page's login-calendar widget: moves while today's reward waits and queues the calendar
// once per run from level 3 on; a tap opens it.
class LoginRewardController final : public engine::Component {
public:
    static constexpr int kAutoPopLevel = 3;

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ClipAnimator> animator;

    void Init();
    void Refresh();
    void OnClick();
    void OnClose() {}
    void Clear();
};
