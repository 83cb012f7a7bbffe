/*
 * Sizes root canvases to the screen and finds which canvas governs another. Mode and scale come
 * from the root, found by climbing the enabled canvases above; layer and order come from the
 * nearest canvas that overrides sorting. OnEnable puts the canvas in the shared UI state's list
 * and OnDisable takes it out. SyncAll walks that list, and returns early while the rect epoch and
 * a key made of the root canvases, their sizes and scales are unchanged.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiState.h"

namespace engine::ui {

void Canvas::OnCreate() {
    Rect::Of(*GetNode());
}

void Canvas::OnEnable() {
    auto& list = internal::State().canvases;
    list.push_back(this);
    ++internal::State().canvasEpoch;
    Refresh();
}

void Canvas::OnDisable() {
    ++internal::State().canvasEpoch;
    // Refs that have gone null are dropped along with this canvas.
    std::erase_if(internal::State().canvases, [this](const Ref<Canvas>& c) { return !c || c == this; });
}

Canvas* Canvas::ParentCanvas() const {
    // The climb starts at the parent and passes over disabled canvases, so a nested canvas becomes
    // a root when those above it are disabled.
    for (Node* n = GetNode() ? GetNode()->Parent() : nullptr; n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

bool Canvas::IsRoot() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::Root() {
    Canvas* c = this;
    while (Canvas* p = c->ParentCanvas()) c = p;
    return c;
}

const Canvas* Canvas::Root() const {
    return const_cast<Canvas*>(this)->Root();
}

CanvasMode Canvas::Mode() const {
    return IsRoot() ? mode_ : Root()->mode_;
}

const Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    while (!c->overrideSorting_) {
        const Canvas* p = c->ParentCanvas();
        // Without an override on the way up, the root is the answer.
        if (!p) break;
        c = p;
    }
    return c;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = Root();
    if (root->scaling_ == CanvasScaling::ConstantPixelSize) return root->pixelScale_;
    auto& engine = Engine::Current();
    float sw = static_cast<float>(engine.ScreenWidth()), sh = static_cast<float>(engine.ScreenHeight());
    // The logarithms and divisions below need positive sizes.
    if (sw <= 0 || sh <= 0 || root->designSize_.x <= 0 || root->designSize_.y <= 0) return 1;
    // The last answer is kept: the screen and the design rarely change.
    struct Fit {
        float sw, sh;
        Vec2 design;
        float match, scale;
    };
    // One answer shared by all canvases; the screen size of -1 matches no real one, so the first
    // call computes.
    static Fit last{-1, -1, {}, 0, 1};
    if (last.sw == sw && last.sh == sh && last.design == root->designSize_ && last.match == root->match_)
        return last.scale;
    float m = std::clamp(root->match_, 0.0f, 1.0f);
    float logW = std::log2(sw / root->designSize_.x), logH = std::log2(sh / root->designSize_.y);
    // Blended in log space, so that doubling and halving cancel out. A 1440x1280 screen with a
    // 720x1280 design has logW 1 and logH 0: match 0 gives scale 2, match 1 gives 1, and 0.5 gives
    // about 1.41.
    last = {sw, sh, root->designSize_, root->match_, std::exp2(logW + (logH - logW) * m)};
    return last.scale;
}

Vec2 Canvas::Size() const {
    if (!IsRoot()) return GetComponent<Rect>() ? GetComponent<Rect>()->Size() : Vec2{};
    auto& engine = Engine::Current();
    float s = ScaleFactor();
    return {static_cast<float>(engine.ScreenWidth()) / s, static_cast<float>(engine.ScreenHeight()) / s};
}

void Canvas::SetCameraNode(Node* camera) {
    camera_ = camera;
}

Rect& Canvas::GetRect() {
    return Rect::Of(*GetNode());
}

void Canvas::Refresh() {
    if (!IsRoot() || !GetNode()) return;
    Rect& rect = GetRect();
    auto& engine = Engine::Current();
    float s = ScaleFactor();
    Vec2 centre{static_cast<float>(engine.ScreenWidth()) * 0.5f,
                static_cast<float>(engine.ScreenHeight()) * 0.5f};
    const Vec2 half{0.5f, 0.5f}, size = Size();
    // Boxes kept meanwhile stay good while the canvas keeps its size.
    if (rect.anchorMin_ != half || rect.anchorMax_ != half || rect.pivot_ != half || rect.sizeDelta_ != size)
        Rect::InvalidateBoxes();
    rect.anchorMin_ = rect.anchorMax_ = rect.pivot_ = half;
    rect.sizeDelta_ = size;
    rect.anchored_ = rect.written_ = centre;
    rect.bound_ = true;
    Node* node = GetNode();
    node->SetLocalPosition({centre.x, centre.y, node->LocalPosition().z});
    // The scale turns canvas units into pixels: at scale 2 a 1440 pixel wide screen is a rect 720
    // units wide.
    node->SetLocalScale({s, s, 1});
    node->SetLocalEulerAngles({});
}

void Canvas::SyncAll() {
    auto& state = internal::State();
    // Nothing to do when no rect could move since the last sync and every root canvas has its size.
    std::size_t key = 0;
    // The mixing depends on order, so the key also reacts to canvases changing places in the list.
    auto mix = [&key](std::size_t v) { key ^= v + 0x9e3779b97f4a7c15ull + (key << 6) + (key >> 2); };
    for (auto& c : state.canvases) {
        if (!c || !c->IsActiveAndEnabled() || !c->IsRoot()) continue;
        // What Size() gives, with the scale worked out once.
        const float s = c->ScaleFactor();
        const Vec2 size{static_cast<float>(Engine::Current().ScreenWidth()) / s,
                        static_cast<float>(Engine::Current().ScreenHeight()) / s};
        mix(reinterpret_cast<std::uintptr_t>(c.Get()));
        mix(std::hash<float>{}(size.x));
        mix(std::hash<float>{}(size.y));
        mix(std::hash<float>{}(s));
    }
    if (state.syncedEpoch == Rect::TreeEpoch() && state.syncedCanvases == key) return;
    // A copy, so the loop holds even if syncing enables or disables a canvas.
    auto canvases = state.canvases;
    for (auto& c : canvases)
        if (c && c->IsActiveAndEnabled() && c->IsRoot()) c->GetRect().SyncTree();
    // Read after the loop, so epoch changes made by the syncing itself do not cause another sync
    // next time.
    state.syncedEpoch = Rect::TreeEpoch();
    state.syncedCanvases = key;
}

}  // namespace engine::ui
