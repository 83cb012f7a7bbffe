/*
 * Declares a bar whose state is a value, a handle size and a direction. Setting the value or the
 * size re-anchors the handle; presses and drags change the value, and listeners on Changed hear of
 * it unless it was set silently.
 */
#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Rect;

// A bar with a handle: the value (0..1) places the handle, the size (0..1) is its share of the bar.
class ScrollBar final : public Selectable,
                        public PointerDownHandler,
                        public InitializeDragHandler,
                        public DragHandler {
public:
    enum class Direction { LeftToRight = 0, BottomToTop = 1 };

    float Value() const { return value_; }
    void SetValue(float value);
    // For an owner that mirrors its own state here: without the event the bar can't call back into
    // it.
    void SetValueSilently(float value);
    float HandleSize() const { return size_; }
    void SetHandleSize(float size);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; }
    Event<float>& Changed() { return changed_; }

    Rect* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(Rect* rect);

    void OnPointerDown(PointerData& data) override;
    void OnInitializeDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;

protected:
    void OnEnable() override { ShowValue(); }

private:
    friend void RegisterUiComponents();
    void SetFromPointer(Vec2 screen);
    void ShowValue();

    float value_ = 0;
    float size_ = 0.2f;
    Direction direction_ = Direction::LeftToRight;
    // May be empty; the value and size are kept and shown once a handle is set.
    Ref<Rect> handle_;
    Event<float> changed_;
};

}  // namespace engine::ui
