/*
 * Finds the graphics under a screen point and orders them topmost first. Testers join a list in
 * the shared UI state while enabled. HitAll syncs the canvases, lets each listed canvas collect
 * its own hits once, then sorts them by canvas and tree position.
 */
#include "engine/ui/HitTester.h"

#include <algorithm>
#include <tuple>

#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiState.h"

namespace engine::ui {
namespace {

// Sibling indices from the root down: later in the tree compares greater.
std::vector<int> TreePath(const Node* node) {
    std::vector<int> path;
    for (const Node* n = node; n; n = n->Parent()) path.push_back(n->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

struct Ranked {
    Hit hit;
    std::tuple<int, int, int> sort;
    std::vector<int> path;
};

}  // namespace

void HitTester::OnEnable() {
    internal::State().testers.push_back(this);
}

void HitTester::OnDisable() {
    // Refs that no longer point at a tester are dropped in the same pass.
    std::erase_if(internal::State().testers, [this](const Ref<HitTester>& t) { return !t || t == this; });
}

void HitTester::Collect(Vec2 screen, std::vector<Hit>& out) const {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    std::vector<Node*> stack{GetNode()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Skipping a node here skips its whole subtree, since its children are never pushed.
        if (!n->ActiveInHierarchy() || n->IsDestroying()) continue;
        // A nested canvas answers for itself.
        if (n != GetNode())
            if (auto* c = n->GetComponent<Canvas>(); c && c->Enabled()) continue;
        for (auto* g : n->GetComponents<Graphic>())
            if (g->AcceptsHit(screen)) out.push_back({g, n, canvas});
        for (size_t i = n->ChildCount(); i-- > 0;) stack.push_back(n->Child(i));
    }
}

std::vector<Hit> HitTester::HitAll(Vec2 screen) {
    Canvas::SyncAll();
    const Rect::BoxCache boxes;
    std::vector<Hit> hits;
    // The loop walks a copy, so testers joining or leaving the list meanwhile cannot upset it.
    auto testers = internal::State().testers;
    std::vector<const Canvas*> seen;
    for (auto& t : testers) {
        if (!t || !t->IsActiveAndEnabled()) continue;
        const Canvas* c = t->GetComponent<Canvas>();
        // Two testers on one node share a canvas; without this check its graphics would be listed
        // twice.
        if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
        seen.push_back(c);
        t->Collect(screen, hits);
    }
    std::vector<Ranked> ranked;
    for (auto& h : hits) {
        const Canvas* sorting = h.canvas->SortingCanvas();
        int overlay = h.canvas->Mode() == CanvasMode::Overlay ? 1 : 0;
        ranked.push_back({h, {overlay, sorting->SortingLayer(), sorting->SortingOrder()}, TreePath(h.node)});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.sort != b.sort) return a.sort > b.sort;
        // Paths compare element by element, so {0, 3} comes before {0, 2, 9}, and a child {0, 2,
        // 1} before its parent {0, 2}.
        return a.path > b.path;
    });
    std::vector<Hit> out;
    for (auto& r : ranked) out.push_back(r.hit);
    return out;
}

}  // namespace engine::ui
