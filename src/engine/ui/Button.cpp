/*
 * Turns primary clicks and submits into Invoke, only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerData& data) {
    if (data.IsPrimary() && IsInteractable()) Invoke();
}

void Button::OnSubmit(PointerData&) {
    if (IsInteractable()) Invoke();
}

}  // namespace engine::ui
