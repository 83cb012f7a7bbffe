#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollBar.h"

namespace engine::ui {

enum class ScrollMovement {
    Unrestricted = 0,  // the content goes wherever it is dragged
    Elastic = 1,       // it may be pulled past the edges and springs back
    Clamped = 2,       // it stays inside
};

// Moves a content rect behind a viewport by dragging, scrolling and inertia. The normalized position is
// 0 at the left and bottom and 1 at the right and top. Derived views may take over the drag virtuals
// (calling these to keep the movement).
class ScrollView : public Component,
                   public LayoutClient,
                   public InitializeDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Rect* Content() const { return content_.Get(); }
    void SetContent(Rect* content);
    // The visible window; its own rect when none is set.
    Rect* Viewport() const;
    void SetViewport(Rect* viewport);

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    ScrollMovement Movement() const { return movement_; }
    void SetMovement(ScrollMovement m) { movement_ = m; }
    // Seconds an elastic view takes to spring back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The share of the speed left after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float ScrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

    ScrollBar* HorizontalBar() const { return horizontalBar_.Get(); }
    void SetHorizontalBar(ScrollBar* bar);
    ScrollBar* VerticalBar() const { return verticalBar_.Get(); }
    void SetVerticalBar(ScrollBar* bar);

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float x);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float y);

    // Content units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // Heard once a frame when the content moved or resized, with the normalized position.
    Event<Vec2>& Changed() { return changed_; }

    // Both in the space of the content's parent.
    Box ContentBounds() const;
    Box ViewBounds() const;

    void OnInitializeDrag(PointerData& data) override;
    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnScroll(PointerData& data) override;
    void OnLayout(LayoutPhase phase) override;

    // Registers a view type deriving from this one, with the fields of this one and its own.
    template <class T, class... Cs>
    static void RegisterType(std::string name, FieldOf<Cs>... fields) {
        ComponentRegistry::Register<T>(
            std::move(name), field("content", &ScrollView::content_), field("viewport", &ScrollView::viewport_),
            field("horizontal", &ScrollView::horizontal_), field("vertical", &ScrollView::vertical_),
            field("movement", &ScrollView::movement_), field("elasticity", &ScrollView::elasticity_),
            field("inertia", &ScrollView::inertia_), field("decelerationRate", &ScrollView::decelerationRate_),
            field("scrollSensitivity", &ScrollView::scrollSensitivity_),
            field("horizontalBar", &ScrollView::horizontalBar_), field("verticalBar", &ScrollView::verticalBar_),
            std::move(fields)...);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    virtual void SetContentPosition(Vec2 anchored);

private:
    friend void RegisterUiComponents();

    float AxisPosition(int axis) const;
    void SetAxisPosition(int axis, float value);
    // How far the content, moved by delta, would have to go back to sit inside the view.
    Vec2 OverEdge(Vec2 delta) const;
    Vec2 ParentPoint(Vec2 screen) const;
    void ShowBars();
    void WireBars(bool on);
    void OnHorizontalBar(float value);
    void OnVerticalBar(float value);

    Ref<Rect> content_;
    Ref<Rect> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Clamped;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<ScrollBar> horizontalBar_;
    Ref<ScrollBar> verticalBar_;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    Box prevContent_;
    Box prevView_;
    bool barsWired_ = false;
    Event<Vec2> changed_;
};

}  // namespace engine::ui
