/*
 * Turns presses and drags along a rect into a value and shows that value by moving anchors. A
 * pointer position becomes a share of the rect's length, then a value in the range, which is
 * cleaned, stored, drawn and only then announced. The fill and the handle are both placed from the
 * stored value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Rect.h"

namespace engine::ui {
namespace {

bool IsVertical(SlideDirection d) {
    return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom;
}
bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

}  // namespace

float Slider::Clean(float value) const {
    // The ends may be given in either order, and std::clamp needs the lower one first.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    value = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    float v = Clean(value);
    if (v == value_) return;
    value_ = v;
    ShowValue();
    changed_.Invoke(value_);
}

void Slider::SetValueSilently(float value) {
    value_ = Clean(value);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
    // SetValue returns early when the value still fits, yet its place has moved: 5 sits at 0.5 in
    // 0 to 10 but at 0.25 in 0 to 20.
    ShowValue();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValue(value_);
}

float Slider::NormalizedValue() const {
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::SetFillRect(Rect* rect) {
    fill_ = rect;
    ShowValue();
}

void Slider::SetHandleRect(Rect* rect) {
    handle_ = rect;
    ShowValue();
}

void Slider::ShowValue() {
    float t = NormalizedValue();
    int axis = IsVertical(direction_) ? 1 : 0;
    bool reversed = IsReversed(direction_);
    if (fill_) {
        // A reversed fill grows from the far end: at t = 0.25 it spans 0.75 to 1.
        Vec2 lo{0, 0}, hi{1, 1};
        (axis == 0 ? lo.x : lo.y) = reversed ? 1 - t : 0;
        (axis == 0 ? hi.x : hi.y) = reversed ? 1 : t;
        fill_->SetAnchors(lo, hi);
    }
    if (handle_) {
        // Starts from the current anchors so that those across the slider are kept.
        Vec2 lo = handle_->AnchorMin(), hi = handle_->AnchorMax();
        float at = reversed ? 1 - t : t;
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle_->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    Box b = GetRect().LocalBox();
    Vec2 p = GetRect().ScreenToLocal(screen);
    bool vertical = IsVertical(direction_);
    float len = vertical ? b.height : b.width;
    if (len <= 0) return;
    // With b.x = -50 and a width of 200, a press at p.x = 0 gives 0.25, or 0.75 when reversed.
    float t = vertical ? (p.y - b.y) / len : (p.x - b.x) / len;
    SetNormalizedValue(IsReversed(direction_) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerData& data) {
    if (data.IsPrimary() && IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnInitializeDrag(PointerData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerData& data) {
    if (data.IsPrimary() && IsInteractable()) SetFromPointer(data.position);
}

}  // namespace engine::ui
