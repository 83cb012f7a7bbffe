#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Rect;

enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

// A value between a minimum and a maximum, set by pressing or dragging along the slider's rect.
class Slider final : public Selectable,
                     public PointerDownHandler,
                     public InitializeDragHandler,
                     public DragHandler {
public:
    float Value() const { return value_; }
    // Clamped (and rounded for whole numbers); the listeners hear a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    SlideDirection Direction() const { return direction_; }
    void SetDirection(SlideDirection d) { direction_ = d; }
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    Event<float>& Changed() { return changed_; }

    // The fill grows along the slider; the handle sits at the value.
    Rect* FillRect() const { return fill_.Get(); }
    void SetFillRect(Rect* rect);
    Rect* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(Rect* rect);

    void OnPointerDown(PointerData& data) override;
    void OnInitializeDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;

protected:
    void OnEnable() override { ShowValue(); }

private:
    friend void RegisterUiComponents();
    float Clean(float value) const;
    void SetFromPointer(Vec2 screen);
    void ShowValue();

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<Rect> fill_;
    Ref<Rect> handle_;
    Event<float> changed_;
};

}  // namespace engine::ui
