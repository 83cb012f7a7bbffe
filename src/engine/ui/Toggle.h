#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

// On or off; a click flips it. Its listeners hear every change, code's included. In a group, turning
// one on turns the others off.
class Toggle final : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    bool IsOn() const { return on_; }
    void SetOn(bool on);
    // Changes the state without telling the listeners or the group.
    void SetOnSilently(bool on);
    Event<bool>& Changed() { return changed_; }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown while on.
    Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* graphic);

    void OnPointerClick(PointerData& data) override;
    void OnSubmit(PointerData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUiComponents();
    void Flip();
    void ShowState();

    bool on_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> checkmark_;
    Event<bool> changed_;
};

}  // namespace engine::ui
