/*
 * Passes drag events to the base scroll view and then calls an optional listener. CustomScrollRect
 * scrolls itself, while HVScrollRect picks itself or its parent when a drag begins. That choice
 * stays in isSelf, so the drag and end events of one gesture go where its begin event went.
 */
#include "ui/ScrollRects.h"

#include <cmath>

void CustomScrollRect::OnBeginDrag(engine::ui::PointerData& data) {
    ScrollView::OnBeginDrag(data);
    if (OnBeginDragListener) OnBeginDragListener();
}

void CustomScrollRect::OnDrag(engine::ui::PointerData& data) {
    ScrollView::OnDrag(data);
    if (OnDragListener) OnDragListener();
}

void CustomScrollRect::OnEndDrag(engine::ui::PointerData& data) {
    ScrollView::OnEndDrag(data);
    if (OnEndDragListener) OnEndDragListener();
}

engine::ui::ScrollView* HVScrollRect::ActiveParent() const {
    engine::ui::ScrollView* parent = parentScroll.Get();
    return parent && parent->IsActiveAndEnabled() ? parent : nullptr;
}

void HVScrollRect::OnBeginDrag(engine::ui::PointerData& data) {
    // The pointer's travel since the press says which way the drag starts (a mouse has no touch delta).
    engine::Vec2 moved = data.position - data.pressPosition;
    float dx = std::abs(moved.x), dy = std::abs(moved.y);
    // For a vertical list, a move of (3, 10) gives 3 < 10 and scrolls the list; (10, 3) goes to
    // the parent. Both comparisons are strict, so an exact diagonal goes to the parent in either
    // orientation.
    isSelf = isVertical ? dx < dy : dx > dy;
    if (isSelf)
        ScrollView::OnBeginDrag(data);
    else if (auto* parent = ActiveParent())
        parent->OnBeginDrag(data);
    if (OnBeginDragListener) OnBeginDragListener();
}

void HVScrollRect::OnDrag(engine::ui::PointerData& data) {
    if (isSelf)
        ScrollView::OnDrag(data);
    else if (auto* parent = ActiveParent())
        parent->OnDrag(data);
    if (OnDragListener) OnDragListener();
}

void HVScrollRect::OnEndDrag(engine::ui::PointerData& data) {
    if (isSelf)
        ScrollView::OnEndDrag(data);
    else if (auto* parent = ActiveParent())
        parent->OnEndDrag(data);
    if (OnEndDragListener) OnEndDragListener();
}
