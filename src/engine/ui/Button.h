#pragma once

#include "engine/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// Calls its listeners when clicked with the primary button, or submitted, while interactable.
class Button final : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Event<>& Clicked() { return clicked_; }
    // Calls the listeners now, as code pressing the button does.
    void Invoke() { clicked_.Invoke(); }

    void OnPointerClick(PointerData& data) override;
    void OnSubmit(PointerData& data) override;

private:
    Event<> clicked_;
};

}  // namespace engine::ui
