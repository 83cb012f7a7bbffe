#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class Rect;

// The base of the widgets a player works: they answer only while interactable. A press selects the
// nearest selectable under the pointer (and deselects the one before).
class Selectable : public Component, public SelectHandler, public DeselectHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Interactable, active, enabled, and under no canvas group that forbids it.
    bool IsInteractable() const;
    Rect& GetRect() const;

    void OnSelect(PointerData&) override {}
    void OnDeselect(PointerData&) override {}

protected:
    Selectable() = default;
    void OnCreate() override;

private:
    friend void RegisterUiComponents();
    bool interactable_ = true;
};

}  // namespace engine::ui
