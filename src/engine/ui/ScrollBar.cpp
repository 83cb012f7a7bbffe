/*
 * Keeps a value and a handle size within 0..1 and shows them by anchoring the handle inside the
 * bar. Primary presses and drags become a value in SetFromPointer, which goes through SetValue and
 * so tells the listeners.
 */
#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/ui/Rect.h"

namespace engine::ui {

void ScrollBar::SetValue(float value) {
    float v = std::clamp(value, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    ShowValue();
    changed_.Invoke(value_);
}

void ScrollBar::SetValueSilently(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    ShowValue();
}

void ScrollBar::SetHandleSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    ShowValue();
}

void ScrollBar::SetHandleRect(Rect* rect) {
    handle_ = rect;
    ShowValue();
}

void ScrollBar::ShowValue() {
    if (!handle_) return;
    // The handle travels over what its size leaves free: value 0.5 and size 0.2 give 0.4 to 0.6,
    // value 1 gives 0.8 to 1.
    float lo = value_ * (1 - size_), hi = lo + size_;
    if (direction_ == Direction::LeftToRight)
        handle_->SetAnchors({lo, 0}, {hi, 1});
    else
        handle_->SetAnchors({0, lo}, {1, hi});
}

void ScrollBar::SetFromPointer(Vec2 screen) {
    Box b = GetRect().LocalBox();
    Vec2 p = GetRect().ScreenToLocal(screen);
    bool vertical = direction_ == Direction::BottomToTop;
    float len = vertical ? b.height : b.width;
    float free = len * (1 - size_);
    // A handle that fills the bar has nowhere to go, and the division below needs a length.
    if (free <= 0) return;
    // Centres the handle on the pointer: on a bar 200 long with size 0.2, a point 100 along gives
    // (100 - 20) / 160 = 0.5.
    float along = (vertical ? p.y - b.y : p.x - b.x) - len * size_ * 0.5f;
    SetValue(along / free);
}

void ScrollBar::OnPointerDown(PointerData& data) {
    if (data.IsPrimary() && IsInteractable()) SetFromPointer(data.position);
}

void ScrollBar::OnInitializeDrag(PointerData& data) {
    data.useDragThreshold = false;
}

void ScrollBar::OnDrag(PointerData& data) {
    if (data.IsPrimary() && IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine::ui
