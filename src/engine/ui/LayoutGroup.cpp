/*
 * Places a node's child rects in a line or a grid and notices when that has to be done again.
 * Setters mark the group for rebuild, and Arrange then positions the children and stores a
 * signature of the box and child sizes. Each late update compares a fresh signature with the
 * stored one, which catches changes made outside the group. PreferredSize answers the opposite
 * question, how large the group would like to be, and PreferredSizeOf asks it of any node.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiState.h"

namespace engine::ui {
namespace {

// A child's size as a layout takes it: the element's preferred size where given, else the rect's.
Vec2 ChildSize(Rect& child) {
    Vec2 s = child.Size();
    if (auto* e = child.GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->PreferredWidth() >= 0) s.x = e->PreferredWidth();
        if (e->PreferredHeight() >= 0) s.y = e->PreferredHeight();
    }
    return s;
}

// ChildSize with the parent's box given: what child.Size() works out below a parent of that box.
Vec2 ChildSizeIn(const Rect& child, const Box& parentBox) {
    Vec2 s;
    if (auto* c = child.GetComponent<Canvas>(); c && c->Enabled() && c->IsRoot()) {
        // An enabled root canvas has its own size, whatever its anchors say.
        s = c->Size();
    } else {
        const Vec2 ps = parentBox.Size(), lo = child.AnchorMin(), hi = child.AnchorMax(), d = child.SizeDelta();
        // The anchors' share of the parent plus the delta: a parent 400 wide, anchors from 0 to 1
        // and a delta of -20 give 380.
        s = {ps.x * (hi.x - lo.x) + d.x, ps.y * (hi.y - lo.y) + d.y};
    }
    if (auto* e = child.GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->PreferredWidth() >= 0) s.x = e->PreferredWidth();
        if (e->PreferredHeight() >= 0) s.y = e->PreferredHeight();
    }
    return s;
}

// The nearest enabled canvas strictly above the node.
const Canvas* CanvasAbove(const Node* node) {
    for (const Node* n = node->Parent(); n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

void Mix(size_t& seed, size_t value) {
    // The result depends on the order of the values, so swapping two children changes the
    // signature.
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

void LayoutGroup::SetPadding(Padding padding) {
    padding_ = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    alignment_ = alignment;
    MarkDirty();
}

void LayoutGroup::MarkDirty() {
    if (GetNode() && IsActiveAndEnabled()) LayoutRebuilder::MarkForRebuild(Rect::Of(*GetNode()));
}

void LayoutGroup::OnEnable() {
    MarkDirty();
}

void LayoutGroup::OnDisable() {
    Node* parent = GetNode()->Parent();
    // The parent is marked, not this node: a disabled group arranges nothing, but the size this
    // node asks of its parent's layout may now differ.
    if (parent && parent->GetComponent<Rect>())
        LayoutRebuilder::MarkForRebuild(*parent->GetComponent<Rect>());
}

void LayoutGroup::OnLateUpdate() {
    if (Signature() != signature_) MarkDirty();
}

std::vector<Rect*> LayoutGroup::LayoutChildren() const {
    std::vector<Rect*> out;
    for (Node* child : GetNode()->Children()) {
        if (!child->ActiveInHierarchy() || child->IsDestroying()) continue;
        auto* rect = child->GetComponent<Rect>();
        if (!rect) continue;
        if (auto* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout()) continue;
        out.push_back(rect);
    }
    return out;
}

void LayoutGroup::Place(Rect& child, float x, float yDown, Vec2 size) {
    Vec2 p = child.Pivot();
    // Both anchors sit at the parent's top left corner, so the size delta is the size itself and
    // stays put when the parent is resized.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // Turns a top left corner measured downwards into a pivot position measured upwards. For x 10,
    // yDown 20, a size of 100 by 40 and a centred pivot, this gives (60, -40).
    child.SetAnchoredPosition({x + size.x * p.x, -yDown - size.y * (1 - p.y)});
}

Box LayoutGroup::OwnBox(const Rect& own) const {
    // The box follows from the rects from this node up to a root canvas or to a node without a
    // rect. While the group is active every change there is counted (a rect's size or anchors, a
    // node with a rect moved, a rect or canvas enabled or disabled); what lies above the top is
    // looked at again: which canvas is above it, and the screen and scaling of the root canvas at
    // the top (all its size follows from).
    const Node* node = GetNode();
    // An inactive or dying node keeps no memo, because changes around it may go uncounted.
    const bool keep = node->ActiveInHierarchy() && !node->IsDestroying();
    const std::uint64_t tree = Rect::TreeEpoch(), canvases = internal::State().canvasEpoch;
    BoxMemo& m = memo_;
    const Engine& engine = Engine::Current();
    auto sameFit = [&](const Canvas& c) {
        return m.screenWidth == engine.ScreenWidth() && m.screenHeight == engine.ScreenHeight() &&
               m.scaling == static_cast<int>(c.Scaling()) && m.pixelScale == c.PixelScale() &&
               m.match == c.Match() && m.design == c.DesignSize();
    };
    // The order matters: the remembered top node is followed only after the rect and both counters
    // have matched.
    if (keep && m.rect == &own && m.treeEpoch == tree && m.canvasEpoch == canvases &&
        CanvasAbove(m.top) == m.above &&
        (!m.driving ||
         (m.top->GetComponent<Canvas>() == m.driving && m.driving->Enabled() && sameFit(*m.driving))))
        return m.box;
    Box box;
    {
        const Rect::BoxCache boxes;
        box = own.LocalBox();
    }
    if (!keep) {
        m = {};
        return box;
    }
    const Rect* top = &own;
    const Canvas* driving = nullptr;
    // Climbs to what the box finally depends on: an enabled root canvas, or the last rect with no
    // parent rect.
    for (;;) {
        if (auto* c = top->GetComponent<Canvas>(); c && c->Enabled() && c->IsRoot()) {
            driving = c;
            break;
        }
        const Rect* parent = top->ParentRect();
        if (!parent) break;
        top = parent;
    }
    // The counters stored are those read before the box was worked out, so a change in between
    // makes the next call compute again instead of keeping an old box.
    m = {tree, canvases, &own, top->GetNode(), driving, CanvasAbove(top->GetNode())};
    if (driving) {
        m.screenWidth = engine.ScreenWidth();
        m.screenHeight = engine.ScreenHeight();
        m.scaling = static_cast<int>(driving->Scaling());
        m.pixelScale = driving->PixelScale();
        m.match = driving->Match();
        m.design = driving->DesignSize();
    }
    m.box = box;
    return box;
}

size_t LayoutGroup::Signature() const {
    size_t seed = 0;
    auto* own = GetComponent<Rect>();
    if (!own) return seed;
    // The bits of a size, with both zeros alike.
    auto mixSize = [&](Vec2 s) {
        Mix(seed, s.x == 0 ? 0 : std::bit_cast<std::uint32_t>(s.x));
        Mix(seed, s.y == 0 ? 0 : std::bit_cast<std::uint32_t>(s.y));
    };
    // The box's size is the rect's size.
    const Box box = OwnBox(*own);
    mixSize(box.Size());
    // The children LayoutChildren gives, walked in place: this runs every frame.
    Node* node = GetNode();
    for (size_t i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->Child(i);
        if (!child->ActiveInHierarchy() || child->IsDestroying()) continue;
        auto* rect = child->GetComponent<Rect>();
        if (!rect) continue;
        if (auto* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout()) continue;
        // The rect's address goes in too, so replacing a child with another of the same size is
        // noticed.
        Mix(seed, std::hash<const void*>{}(rect));
        mixSize(ChildSizeIn(*rect, box));
    }
    return seed;
}

void LayoutGroup::Arranged() {
    // Has to run after the children are placed. The signature then describes the finished layout,
    // and the group's own changes do not set off another rebuild on the next late update.
    signature_ = Signature();
}

void LinearLayout::SetSpacing(float spacing) {
    spacing_ = spacing;
    MarkDirty();
}

void LinearLayout::SetStretchChildren(bool on) {
    stretch_ = on;
    MarkDirty();
}

Vec2 LinearLayout::PreferredSize() const {
    int main = static_cast<int>(axis_);
    float along = 0, across = 0;
    auto children = LayoutChildren();
    for (Rect* r : children) {
        Vec2 s = ChildSize(*r);
        along += main == 0 ? s.x : s.y;
        across = std::max(across, main == 0 ? s.y : s.x);
    }
    // The check for children also keeps size() - 1 from wrapping round at zero. Three children 100
    // long with a spacing of 10 come to 320.
    if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
    Vec2 pad{padding_.left + padding_.right, padding_.top + padding_.bottom};
    return main == 0 ? Vec2{along + pad.x, across + pad.y} : Vec2{across + pad.x, along + pad.y};
}

void LinearLayout::Arrange() {
    Box b = Rect::Of(*GetNode()).LocalBox();
    float innerW = b.width - padding_.left - padding_.right;
    float innerH = b.height - padding_.top - padding_.bottom;
    Vec2 f = AlignmentFactors(alignment_);
    auto children = LayoutChildren();
    std::vector<Vec2> sizes;
    float along = 0;
    for (Rect* r : children) {
        Vec2 s = ChildSize(*r);
        // Stretching replaces the size across the axis only; the size along it stays the child's
        // own.
        if (stretch_) (axis_ == Axis::Vertical ? s.x : s.y) = axis_ == Axis::Vertical ? innerW : innerH;
        along += axis_ == Axis::Vertical ? s.y : s.x;
        sizes.push_back(s);
    }
    if (!children.empty()) along += spacing_ * static_cast<float>(children.size() - 1);
    if (axis_ == Axis::Vertical) {
        // Positions run downwards, hence 1 - f.y: a factor of 1 starts at the top padding. With
        // 300 inside, 200 used and a factor of 0.5, the first child starts 50 below the padding.
        // Children that need more than the inner height make the offset negative or zero.
        float y = padding_.top + (innerH - along) * (1 - f.y);
        for (size_t i = 0; i < children.size(); ++i) {
            // Each child is aligned across the axis by itself; a stretched one has no spare width
            // to share.
            Place(*children[i], padding_.left + (innerW - sizes[i].x) * f.x, y, sizes[i]);
            y += sizes[i].y + spacing_;
        }
    } else {
        float x = padding_.left + (innerW - along) * f.x;
        for (size_t i = 0; i < children.size(); ++i) {
            Place(*children[i], x, padding_.top + (innerH - sizes[i].y) * (1 - f.y), sizes[i]);
            x += sizes[i].x + spacing_;
        }
    }
    Arranged();
}

void GridLayout::SetCellSize(Vec2 size) {
    cellSize_ = size;
    MarkDirty();
}

void GridLayout::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    MarkDirty();
}

void GridLayout::SetColumns(int columns) {
    // Zero, which negative counts become, means as many columns as fit the width.
    columns_ = std::max(columns, 0);
    MarkDirty();
}

int GridLayout::ColumnCount(size_t children) const {
    int cols = columns_;
    if (cols <= 0) {
        float innerW = Rect::Of(*GetNode()).Width() - padding_.left - padding_.right;
        // n cells have only n - 1 gaps, so one spacing is added to the width to count every cell
        // with a gap. An inner width of 320 with cells of 100 and a spacing of 10 gives 330 / 110
        // = 3 columns.
        cols = static_cast<int>(std::floor((innerW + spacing_.x) / (cellSize_.x + spacing_.x)));
    }
    // One column is the least, even in a rect too narrow for a cell, so the row counts can divide
    // by it.
    cols = std::max(cols, 1);
    // Fewer children than columns narrow the block, so two children in a five column grid are
    // aligned as two cells, not five.
    return children > 0 ? std::min(cols, static_cast<int>(children)) : cols;
}

Vec2 GridLayout::PreferredSize() const {
    size_t n = LayoutChildren().size();
    int cols = ColumnCount(n);
    // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    int rows = n == 0 ? 0 : static_cast<int>((n + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols));
    float w = static_cast<float>(cols) * cellSize_.x + static_cast<float>(cols - 1) * spacing_.x;
    float h =
        rows == 0 ? 0 : static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    // Fitted columns follow from the rect's width, so the group asks for exactly the width it has;
    // only the height depends on the children.
    if (columns_ <= 0) w = Rect::Of(*GetNode()).Width() - padding_.left - padding_.right;
    return {w + padding_.left + padding_.right, h + padding_.top + padding_.bottom};
}

void GridLayout::Arrange() {
    auto children = LayoutChildren();
    Box b = Rect::Of(*GetNode()).LocalBox();
    float innerW = b.width - padding_.left - padding_.right;
    float innerH = b.height - padding_.top - padding_.bottom;
    int cols = ColumnCount(children.size());
    size_t rows =
        children.empty() ? 0 : (children.size() + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols);
    float blockW = static_cast<float>(cols) * cellSize_.x + static_cast<float>(cols - 1) * spacing_.x;
    float blockH =
        rows == 0 ? 0 : static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    Vec2 f = AlignmentFactors(alignment_);
    // The block is aligned as a whole, so a last row that is not full begins at the block's left
    // column.
    float x0 = padding_.left + (innerW - blockW) * f.x;
    float y0 = padding_.top + (innerH - blockH) * (1 - f.y);
    for (size_t i = 0; i < children.size(); ++i) {
        // Fills row by row: with 3 columns, the child at index 4 lands in column 1 of row 1.
        auto col = static_cast<float>(i % static_cast<size_t>(cols));
        auto row = static_cast<float>(i / static_cast<size_t>(cols));
        // Every child gets the cell size; its own size and any preferred size are not used here.
        Place(*children[i], x0 + col * (cellSize_.x + spacing_.x), y0 + row * (cellSize_.y + spacing_.y),
              cellSize_);
    }
    Arranged();
}

Vec2 PreferredSizeOf(const Node& node) {
    // The rect's size is the fallback. An enabled group is asked before an enabled graphic, so a
    // background image on a group's node does not decide the size.
    Vec2 s = Rect::Of(const_cast<Node&>(node)).Size();
    if (auto* g = node.GetComponent<LayoutGroup>(); g && g->Enabled())
        s = g->PreferredSize();
    else if (auto* gr = node.GetComponent<Graphic>(); gr && gr->Enabled())
        s = gr->PreferredSize();
    // Applied last and one axis at a time, so an element may fix the width while the height still
    // comes from the content.
    if (auto* e = node.GetComponent<LayoutElement>(); e && e->Enabled()) {
        if (e->PreferredWidth() >= 0) s.x = e->PreferredWidth();
        if (e->PreferredHeight() >= 0) s.y = e->PreferredHeight();
    }
    return s;
}

}  // namespace engine::ui
