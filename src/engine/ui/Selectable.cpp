/*
 * Decides whether a widget may react, from its own flag, its active and destroying state, and the
 * canvas groups over its node.
 */
#include "engine/ui/Selectable.h"

#include "engine/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

void Selectable::OnCreate() {
    Rect::Of(*GetNode());
}

Rect& Selectable::GetRect() const {
    return Rect::Of(*GetNode());
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && !IsDestroying() &&
           CanvasGroup::InteractableAt(*GetNode());
}

}  // namespace engine::ui
