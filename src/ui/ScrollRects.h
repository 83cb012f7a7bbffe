#pragma once

#include <functional>

#include "engine/Object.h"
#include "engine/ui/ScrollView.h"

// A scroll view that tells its owner about its drags after handling them.
class CustomScrollRect final : public engine::ui::ScrollView {
public:
    std::function<void()> OnBeginDragListener;
    std::function<void()> OnDragListener;
    std::function<void()> OnEndDragListener;

    void OnBeginDrag(engine::ui::PointerData& data) override;
    void OnDrag(engine::ui::PointerData& data) override;
    void OnEndDrag(engine::ui::PointerData& data) override;
};

// A list inside a strip that scrolls the other way: a drag that starts along the list scrolls it,
// any other goes to the strip.
class HVScrollRect final : public engine::ui::ScrollView {
public:
    engine::Ref<engine::ui::ScrollView> parentScroll;
    bool isVertical = true;
    std::function<void()> OnBeginDragListener;
    std::function<void()> OnDragListener;
    std::function<void()> OnEndDragListener;

    bool IsSelf() const { return isSelf; }

    void OnBeginDrag(engine::ui::PointerData& data) override;
    void OnDrag(engine::ui::PointerData& data) override;
    void OnEndDrag(engine::ui::PointerData& data) override;

private:
    engine::ui::ScrollView* ActiveParent() const;

    bool isSelf = false;
};
