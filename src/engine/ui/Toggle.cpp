/*
 * Keeps an on/off state, its checkmark and its group in step; a click or submit passes the checks
 * in Flip before reaching SetOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    ShowState();
    // The others in the group go off, and their listeners hear it, before this toggle's own
    // listeners do.
    if (on_ && group_ && IsActiveAndEnabled()) group_->NotifyOn(this);
    changed_.Invoke(on_);
}

void Toggle::SetOnSilently(bool on) {
    on_ = on;
    ShowState();
}

void Toggle::ShowState() {
    if (checkmark_) checkmark_->SetEnabled(on_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) return;
    if (group_) group_->Remove(this);
    group_ = group;
    // An inactive toggle only stores the group; OnEnable joins it later.
    if (group_ && IsActiveAndEnabled()) {
        group_->Add(this);
        if (on_) group_->NotifyOn(this);
    }
}

void Toggle::SetCheckmark(Graphic* graphic) {
    checkmark_ = graphic;
    ShowState();
}

void Toggle::Flip() {
    if (!IsInteractable()) return;
    if (on_ && group_ && !group_->AllowSwitchOff()) return;
    SetOn(!on_);
}

void Toggle::OnPointerClick(PointerData& data) {
    if (data.IsPrimary()) Flip();
}

void Toggle::OnSubmit(PointerData&) {
    Flip();
}

void Toggle::OnEnable() {
    ShowState();
    if (group_) {
        group_->Add(this);
        if (on_) group_->NotifyOn(this);
    }
}

void Toggle::OnDisable() {
    if (group_) group_->Remove(this);
}

}  // namespace engine::ui
