#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {

class Toggle;

// At most one of its toggles is on; unless switching off is allowed, a click on the one that is on
// leaves it on.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    // Turns every other toggle off, each telling its listeners.
    void NotifyOn(Toggle* toggle);
    bool AnyOn() const;
    std::vector<Toggle*> OnToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllOff();

private:
    friend void RegisterUiComponents();
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
