/*
 * Places a node in its parent's rectangle and keeps the anchored position and the node's local
 * position in step. Absorb takes in a move made on the node itself, Write sets the node from the
 * anchors; the setters absorb, change their values, then write. Boxes follow from the parent's
 * box, so SyncTree and SyncAncestors both work from parent to child. While a BoxCache lives,
 * computed boxes are reused under an epoch number, which a size or parent change moves on. A rect
 * driven by a root canvas takes its size from the canvas instead.
 */
#include "engine/ui/Rect.h"

#include <algorithm>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A tree sync computes each box once: children read their parent's box many times.
std::uint64_t syncEpoch = 0;
// How many BoxCache objects are alive; kept boxes and syncedRects count while it is above zero.
int syncDepth = 0;
std::uint64_t treeEpoch = 1;

// The rects SyncAncestors synced under the current box cache (each with everything above it).
std::uint64_t syncedEpoch = 0;
std::vector<const Rect*> syncedRects;

struct SyncItem {
    Node* node;
    Box parentBox;
};

}  // namespace

Rect& Rect::Of(Node& node) {
    if (auto* r = node.GetComponent<Rect>()) return *r;
    return *node.AddComponent<Rect>();
}

Rect* Rect::ParentRect() const {
    Node* parent = GetNode() ? GetNode()->Parent() : nullptr;
    return parent ? parent->GetComponent<Rect>() : nullptr;
}

const Canvas* Rect::DrivingCanvas() const {
    auto* c = GetComponent<Canvas>();
    return c && c->Enabled() && c->IsRoot() ? c : nullptr;
}

// Without a rect on the direct parent the box is empty and at the origin, so the anchors add
// nothing: the size is the size delta and the anchored position equals the local one.
Box Rect::ParentBox() const {
    Rect* parent = ParentRect();
    return parent ? parent->LocalBox() : Box{};
}

Vec2 Rect::AnchorReference() const {
    return AnchorReferenceIn(ParentBox());
}

// The pivot picks the point between the two anchors. In a parent box from -100 to 100, anchors of
// 0.25 and 0.75 stand at -50 and 50; a pivot of 0.5 gives 0, a pivot of 1 gives 50.
Vec2 Rect::AnchorReferenceIn(const Box& pb) const {
    Vec2 lo{pb.x + pb.width * anchorMin_.x, pb.y + pb.height * anchorMin_.y};
    Vec2 hi{pb.x + pb.width * anchorMax_.x, pb.y + pb.height * anchorMax_.y};
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

// written_ is the position this rect last gave the node. A different one found there is a move
// from outside and becomes the new anchored position, as does the position found on the first
// call, while bound_ is false. The comparison can be exact because WriteIn records the very value
// it sets.
void Rect::Absorb() const {
    if (!GetNode()) return;
    Vec2 local = GetNode()->LocalPosition().xy();
    if (bound_ && local == written_) return;
    bound_ = true;
    anchored_ = local - AnchorReference();
    written_ = local;
}

void Rect::AbsorbIn(const Box& parentBox) const {
    Vec2 local = GetNode()->LocalPosition().xy();
    if (bound_ && local == written_) return;
    bound_ = true;
    anchored_ = local - AnchorReferenceIn(parentBox);
    written_ = local;
}

void Rect::Write() {
    if (!GetNode()) return;
    WriteIn(ParentBox());
}

void Rect::WriteIn(const Box& parentBox) {
    Vec3 local = GetNode()->LocalPosition();
    Vec2 want = AnchorReferenceIn(parentBox) + anchored_;
    if (local.x != want.x || local.y != want.y) GetNode()->SetLocalPosition({want.x, want.y, local.z});
    written_ = want;
    bound_ = true;
}

std::uint64_t Rect::TreeEpoch() { return treeEpoch; }

// A new parent brings a new parent box, so boxes kept so far no longer hold.
void Rect::OnParentChanged() {
    ++treeEpoch;
    InvalidateBoxes();
}

void Rect::Changed() {
    ++treeEpoch;
    InvalidateBoxes();
    LayoutRebuilder::Touch(*this);
}

void Rect::InvalidateBoxes() {
    // LocalBox compares epoch numbers, so moving the epoch on drops the kept boxes in one step.
    // With no cache alive nothing is needed: the next outermost BoxCache starts a new epoch.
    if (syncDepth > 0) ++syncEpoch;
}

void Rect::Sync() {
    if (auto* canvas = DrivingCanvas()) {
        const_cast<Canvas*>(canvas)->Refresh();
        return;
    }
    // Absorb has to come first, or Write would undo a move made on the node.
    Absorb();
    Write();
}

// Caches nest, and the outermost starts a new epoch, so boxes from an earlier run can't match. It
// also puts the epoch above 0, the value a fresh rect's boxEpoch_ holds.
Rect::BoxCache::BoxCache() {
    if (syncDepth++ == 0) ++syncEpoch;
}

Rect::BoxCache::~BoxCache() {
    // The list holds plain pointers, which must not outlive the run of reads.
    if (--syncDepth == 0) syncedRects.clear();
}

void Rect::OnEnable() {
    ++treeEpoch;
    // A rect placed before catches up with what changed above it while it was inactive.
    if (bound_ && GetNode() && !DrivingCanvas()) {
        Absorb();
        Write();
    }
}

void Rect::SyncTree() {
    BoxCache pass;
    Sync();
    Node* node = GetNode();
    if (!node) return;
    // Each node gets its parent's box from the walk. Below an enabled canvas no canvas is a root, so no
    // rect there is driven by one and each box follows from the parent's alone.
    const bool underCanvas = FindCanvas() != nullptr;
    // The walk's stack is kept between syncs (a nested sync makes its own).
    thread_local std::vector<SyncItem> spare;
    std::vector<SyncItem> stack;
    stack.swap(spare);
    stack.clear();
    stack.reserve(64);
    // Declared after stack, so it runs before stack is destroyed, and keeps the larger buffer.
    // During the walk spare is left empty, so a nested sync can't touch this stack.
    struct GiveBack {
        std::vector<SyncItem>& stack;
        ~GiveBack() {
            if (spare.capacity() < stack.capacity()) spare.swap(stack);
        }
    } giveBack{stack};
    const Box own = LocalBox();
    // Pushed last to first, so children are popped in their own order. A parent is finished before
    // its children, which need its box.
    for (size_t i = node->ChildCount(); i-- > 0;) stack.push_back({node->Child(i), own});
    while (!stack.empty()) {
        const SyncItem item = stack.back();
        stack.pop_back();
        Node* n = item.node;
        // An inactive subtree is passed over; each rect in it syncs again when it becomes active.
        if (!n->ActiveSelf()) continue;
        // A node without a rect hands its children an empty box, the same as ParentBox gives them.
        Box box{};
        if (auto* r = n->GetComponent<Rect>()) {
            if (!underCanvas && r->DrivingCanvas()) {
                r->Sync();
                box = r->LocalBox();
            } else {
                r->AbsorbIn(item.parentBox);
                r->WriteIn(item.parentBox);
                box = r->BoxIn(item.parentBox);
                // Kept for LocalBox, so a read later in the pass finds the box without going up
                // the tree.
                r->boxEpoch_ = syncEpoch;
                r->box_ = box;
            }
        }
        for (size_t i = n->ChildCount(); i-- > 0;) stack.push_back({n->Child(i), box});
    }
}

void Rect::SyncAncestors() const {
    // Under a box cache a second sync of a rect writes what the first wrote: the walk up stops at
    // the first rect synced before.
    const bool cached = syncDepth > 0;
    // A moved epoch means a size or a parent has changed, so earlier syncs no longer count.
    if (cached && syncedEpoch != syncEpoch) {
        syncedRects.clear();
        syncedEpoch = syncEpoch;
    }
    thread_local std::vector<Rect*> spare;
    std::vector<Rect*> chain;
    chain.swap(spare);
    chain.clear();
    for (Node* n = GetNode(); n; n = n->Parent())
        if (auto* r = n->GetComponent<Rect>()) {
            if (cached && std::find(syncedRects.rbegin(), syncedRects.rend(), r) != syncedRects.rend()) break;
            chain.push_back(r);
        }
    // From the top down, since a rect's place depends on its parent's box.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->Sync();
        if (cached) syncedRects.push_back(*it);
    }
    chain.clear();
    if (spare.capacity() < chain.capacity()) spare.swap(chain);
}

Vec2 Rect::AnchoredPosition() const {
    Absorb();
    return anchored_;
}

// The box is relative to the pivot and does not change with the place, so kept boxes stay valid
// and Changed is not called.
void Rect::SetAnchoredPosition(Vec2 v) {
    Absorb();
    anchored_ = v;
    Write();
}

void Rect::SetAnchoredX(float x) {
    SetAnchoredPosition({x, AnchoredPosition().y});
}
void Rect::SetAnchoredY(float y) {
    SetAnchoredPosition({AnchoredPosition().x, y});
}

void Rect::SetAnchorMin(Vec2 v) {
    SetAnchors(v, anchorMax_);
}
void Rect::SetAnchorMax(Vec2 v) {
    SetAnchors(anchorMin_, v);
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    // A pending move is taken in against the old anchors; measured against the new ones, the same
    // node position would give another anchored position.
    Absorb();
    anchorMin_ = min;
    anchorMax_ = max;
    Write();
    Changed();
}

void Rect::SetPivot(Vec2 v) {
    Absorb();
    pivot_ = v;
    Write();
    Changed();
}

void Rect::SetSizeDelta(Vec2 v) {
    Absorb();
    sizeDelta_ = v;
    Write();
    Changed();
}

Vec2 Rect::OffsetMin() const {
    Vec2 a = AnchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 Rect::OffsetMax() const {
    Vec2 a = AnchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and leaves the upper-right one. With pivot 0.5, size delta 100 and
// anchored position 0 the offset is -50; setting -30 gives d = 20, size delta 80 and anchored
// position 10, and OffsetMax is still 50. OffsetMin absorbs first, through AnchoredPosition.
void Rect::SetOffsetMin(Vec2 v) {
    Vec2 d = v - OffsetMin();
    sizeDelta_ = sizeDelta_ - d;
    anchored_ = anchored_ + Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    Write();
    Changed();
}

// The share of d is the pivot here, which holds the lower-left corner: from the same start,
// setting 70 gives size delta 120 and anchored position 10, and OffsetMin is still -50.
void Rect::SetOffsetMax(Vec2 v) {
    Vec2 d = v - OffsetMax();
    sizeDelta_ = sizeDelta_ + d;
    anchored_ = anchored_ + Vec2{d.x * pivot_.x, d.y * pivot_.y};
    Write();
    Changed();
}

Vec2 Rect::Size() const {
    if (auto* canvas = DrivingCanvas()) return canvas->Size();
    return SizeIn(ParentBox());
}

// The span between the anchors plus the size delta: a parent 200 wide, anchors 0 and 1 and a delta
// of -20 give 180. With equal anchors the delta is the size itself.
Vec2 Rect::SizeIn(const Box& parentBox) const {
    Vec2 ps = parentBox.Size();
    return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Box Rect::BoxIn(const Box& parentBox) const {
    Vec2 s = SizeIn(parentBox);
    return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

Box Rect::LocalBox() const {
    if (syncDepth > 0 && boxEpoch_ == syncEpoch) return box_;
    Box box;
    if (auto* canvas = DrivingCanvas()) {
        const Vec2 s = canvas->Size();
        // A driving canvas has its origin in the middle, whatever pivot_ holds.
        box = {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
    } else {
        box = BoxIn(ParentBox());
    }
    if (syncDepth > 0) {
        boxEpoch_ = syncEpoch;
        box_ = box;
    }
    return box;
}

// Solves SizeIn for the delta: in a parent 200 wide, anchors 0.25 and 0.75 span 100, so a size of
// 120 stores a delta of 20.
void Rect::SetSize(Vec2 size) {
    Vec2 ps = ParentBox().Size();
    SetSizeDelta(
        {size.x - ps.x * (anchorMax_.x - anchorMin_.x), size.y - ps.y * (anchorMax_.y - anchorMin_.y)});
}

void Rect::SetSize(Axis axis, float size) {
    Vec2 s = Size();
    At(s, static_cast<int>(axis)) = size;
    SetSize(s);
}

void Rect::Stretch() {
    Absorb();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchored_ = {0, 0};
    Write();
    Changed();
}

// With left 10, right 30 and pivot 0.5 the size delta is -40 and the anchored x is 5 - 15 = -10.
// In a parent from -100 to 100 the rectangle is 160 wide and runs from -90 to 70, which leaves the
// two insets.
void Rect::StretchHorizontally(float left, float right) {
    Absorb();
    anchorMin_.x = 0;
    anchorMax_.x = 1;
    sizeDelta_.x = -(left + right);
    anchored_.x = left * (1 - pivot_.x) - right * pivot_.x;
    Write();
    Changed();
}

void Rect::StretchVertically(float bottom, float top) {
    Absorb();
    anchorMin_.y = 0;
    anchorMax_.y = 1;
    sizeDelta_.y = -(bottom + top);
    anchored_.y = bottom * (1 - pivot_.y) - top * pivot_.y;
    Write();
    Changed();
}

// Both anchors go to the chosen edge, and the pivot is set back from it. Right edge, inset 10,
// size 50 and pivot 0.5 give -10 - 25 = -35, so the rectangle runs from 60 to 10 before the edge.
// The other axis is untouched.
void Rect::SetInsetFromParentEdge(Edge edge, float inset, float size) {
    Absorb();
    int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    bool far = edge == Edge::Right || edge == Edge::Top;
    float end = far ? 1.0f : 0.0f;
    At(anchorMin_, axis) = end;
    At(anchorMax_, axis) = end;
    At(sizeDelta_, axis) = size;
    float p = At(pivot_, axis);
    At(anchored_, axis) = far ? -inset - size * (1 - p) : inset + size * p;
    Write();
    Changed();
}

std::array<Vec3, 4> Rect::WorldCorners() const {
    // The node's transform depends on the positions above it, so these are written before the
    // corners are read.
    SyncAncestors();
    Box b = LocalBox();
    Node* n = GetNode();
    return {n->TransformPoint({b.x, b.y, 0}), n->TransformPoint({b.x, b.y + b.height, 0}),
            n->TransformPoint({b.x + b.width, b.y + b.height, 0}),
            n->TransformPoint({b.x + b.width, b.y, 0})};
}

Vec2 Rect::ScreenToLocal(Vec2 screen) const {
    SyncAncestors();
    return GetNode()->InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

Vec2 Rect::LocalToScreen(Vec2 local) const {
    SyncAncestors();
    return GetNode()->TransformPoint({local.x, local.y, 0}).xy();
}

bool Rect::ContainsScreenPoint(Vec2 screen) const {
    return LocalBox().Contains(ScreenToLocal(screen));
}

Canvas* Rect::FindCanvas() const {
    for (Node* n = GetNode(); n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

Canvas* Rect::RootCanvas() const {
    Canvas* found = nullptr;
    for (Node* n = GetNode(); n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->Enabled()) found = c;
    return found;
}

}  // namespace engine::ui
