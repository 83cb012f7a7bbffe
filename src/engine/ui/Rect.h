#pragma once

#include <cstdint>

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace engine::ui {

class Canvas;

// An axis-aligned rectangle; (x, y) is its lower-left corner.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Box&) const = default;
};

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Bottom, Top };

// The UI placement of a node inside its parent's rectangle. The anchors are fractions of the parent's
// rectangle; the anchored position is the pivot's offset from the anchors' reference point; the size
// delta is how much larger the rectangle is than the span between the anchors.
//
// The node's local position follows: code that moves the node directly (a tween, a re-parent) moves
// the anchored position with it. Under a canvas, world units are screen pixels.
class Rect final : public Component {
public:
    // The node's rect; one is added when it has none.
    static Rect& Of(Node& node);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    // Keeps the anchored position: the rectangle moves around the pivot.
    void SetPivot(Vec2 v);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    void SetAnchoredX(float x);
    void SetAnchoredY(float y);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in the node's own space, the pivot at the origin.
    Box LocalBox() const;
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Sets the size with the current anchors (the size delta follows).
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);

    // Fills the parent: anchors 0,0 and 1,1, offsets 0.
    void Stretch();
    // Fills the parent along one axis with the given insets, keeping the other axis.
    void StretchHorizontally(float left = 0, float right = 0);
    void StretchVertically(float bottom = 0, float top = 0);
    // Pins the rectangle to one edge of the parent, inset from it, with the given size along that axis.
    void SetInsetFromParentEdge(Edge edge, float inset, float size);

    // World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    Rect* ParentRect() const;
    // The nearest enabled canvas on this node or above, and the outermost one.
    Canvas* FindCanvas() const;
    Canvas* RootCanvas() const;

    // While one lives, each box is computed once (and again after a size changes): for a run of reads
    // that moves no node to another parent and adds or drops no rect or canvas.
    class BoxCache final {
    public:
        BoxCache();
        ~BoxCache();
        BoxCache(const BoxCache&) = delete;
        BoxCache& operator=(const BoxCache&) = delete;
    };

    // Writes the node's local position from the anchors; the frame does it before input and drawing.
    void Sync();
    void SyncTree();
    // Counts the changes that can move a rect on the next sync (a box, a parent, a rect enabled);
    // a frame in which it did not move need not sync.
    static std::uint64_t TreeEpoch();
    void SyncAncestors() const;

protected:
    void OnEnable() override;
    void OnParentChanged() override;

private:
    friend class Canvas;
    friend void RegisterUiComponents();

    Box ParentBox() const;
    Vec2 AnchorReference() const;
    // Takes in a move of the node made behind the rect's back.
    void Absorb() const;
    void Write();
    // The same with the parent's box known, for a rect not driven by a canvas.
    Vec2 AnchorReferenceIn(const Box& parentBox) const;
    void AbsorbIn(const Box& parentBox) const;
    void WriteIn(const Box& parentBox);
    Vec2 SizeIn(const Box& parentBox) const;
    Box BoxIn(const Box& parentBox) const;
    void Changed();
    const Canvas* DrivingCanvas() const;
    // Boxes are kept for the length of one tree sync, and forgotten when a size changes meanwhile.
    static void InvalidateBoxes();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchored_{};
    mutable Vec2 written_{};
    mutable bool bound_ = false;
    mutable std::uint64_t boxEpoch_ = 0;
    mutable Box box_{};
};

}  // namespace engine::ui
