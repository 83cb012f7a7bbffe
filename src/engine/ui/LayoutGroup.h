#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Rect.h"

namespace engine {
class Node;
}

namespace engine::ui {

class Canvas;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr bool operator==(const Padding&) const = default;
};

// Places the active child rects of its node. The layout owns their anchors (top-left), positions and,
// where it says so, sizes. It relays out when marked, or when its children or their sizes change.
class LayoutGroup : public Component {
public:
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding);
    Alignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(Alignment alignment);

    // The size the children need, padding included.
    virtual Vec2 PreferredSize() const = 0;
    virtual void Arrange() = 0;
    void MarkDirty();

protected:
    LayoutGroup() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    // Active children with a rect that take part.
    std::vector<Rect*> LayoutChildren() const;
    // Puts the child's top-left corner at (x, y) from the group's top-left, with the given size.
    static void Place(Rect& child, float x, float yDown, Vec2 size);
    void Arranged();

    Padding padding_;
    Alignment alignment_ = Alignment::TopLeft;

private:
    friend void RegisterUiComponents();
    size_t Signature() const;
    // The group's own box, kept while nothing it hangs on changed.
    Box OwnBox(const Rect& own) const;
    struct BoxMemo {
        std::uint64_t treeEpoch = 0;
        std::uint64_t canvasEpoch = 0;
        const Rect* rect = nullptr;
        Node* top = nullptr;               // where the box's chain of parents ends
        const Canvas* driving = nullptr;   // the root canvas at the top, if any
        const Canvas* above = nullptr;     // the nearest enabled canvas above the top
        // What that canvas's size follows from: the screen and the canvas's scaling.
        int screenWidth = 0, screenHeight = 0;
        int scaling = 0;
        float pixelScale = 0, match = 0;
        Vec2 design{};
        Box box{};
    };
    mutable BoxMemo memo_;
    size_t signature_ = 0;
};

// Children one after another along an axis.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    // Children take the group's inner size across the axis.
    bool StretchChildren() const { return stretch_; }
    void SetStretchChildren(bool on);

    Vec2 PreferredSize() const override;
    void Arrange() override;

protected:
    explicit LinearLayout(Axis axis) : axis_(axis) {}

private:
    friend void RegisterUiComponents();
    Axis axis_;
    float spacing_ = 0;
    bool stretch_ = false;
};

// Top to bottom.
class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(Axis::Vertical) {}
};

// Left to right.
class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(Axis::Horizontal) {}
};

// Cells of one size, left to right and then down.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    // Columns per row; 0 fits as many as the inner width holds.
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    Vec2 PreferredSize() const override;
    void Arrange() override;

private:
    friend void RegisterUiComponents();
    int ColumnCount(size_t children) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    int columns_ = 0;
};

// The size a layout or a size fitter takes a node to want: a layout element's preferred size, a layout
// group's, a graphic's, or its rect's size, axis by axis in that order.
Vec2 PreferredSizeOf(const Node& node);

}  // namespace engine::ui
