#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

// The home page's win-streak crown widget: shown from the crown's unlock level on; queues the crown
// panel, animated, once each time the step has risen since the level started; a tap opens it still.
class ContinueController final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;

    void Init();
    void Refresh();
    void OnClick();
    void OnClose() {}
    void Clear();
};
