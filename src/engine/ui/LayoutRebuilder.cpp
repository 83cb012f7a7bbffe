/*
 * Keeps a shared list of rects whose layout must be redone and works the marked trees out together
 * later. Touch filters incoming changes, MarkForRebuild climbs to the root that governs the rect,
 * and RebuildPending passes the surviving roots to ForceRebuild, which does the sizing and
 * placing. The shared rebuilding flag ties them together: while it is set, Touch ignores changes,
 * so a rebuild doesn't mark its own work.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiState.h"

namespace engine::ui {
namespace {

// T may be an interface such as LayoutClient that isn't a Component itself, so the enabled state
// is reached through a cast. Whatever implements T must therefore also be a Component. A null node
// counts as having none.
template <class T>
bool HasEnabled(const Node* node) {
    if (!node) return false;
    for (auto* c : node->GetComponents<T>())
        if (dynamic_cast<Component*>(c)->Enabled()) return true;
    return false;
}

std::vector<Node*> ActivePreOrder(Node* root) {
    std::vector<Node*> out;
    std::vector<Node*> stack{root};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Skipping a node here also skips its whole subtree, since its children are never pushed.
        if (!n->ActiveInHierarchy() || n->IsDestroying()) continue;
        out.push_back(n);
        // Pushed last to first so that the stack yields them in child order.
        for (size_t i = n->ChildCount(); i-- > 0;) stack.push_back(n->Child(i));
    }
    return out;
}

void Tell(const std::vector<Node*>& nodes, LayoutPhase phase) {
    for (Node* n : nodes)
        for (auto* client : n->GetComponents<LayoutClient>()) {
            auto* c = dynamic_cast<Component*>(client);
            // Checked at the moment of the call, because an earlier client may have switched this
            // one off.
            if (c && c->IsActiveAndEnabled()) Guarded([&] { client->OnLayout(phase); }, c->DebugName());
        }
}

}  // namespace

bool LayoutRebuilder::IsRebuilding() {
    return internal::State().rebuilding;
}

void LayoutRebuilder::MarkForRebuild(Rect& rect) {
    Rect* root = &rect;
    // Climbs only through an unbroken run of enabled groups: a rect in group B inside group A
    // marks A, but a plain rect between A and B stops the climb at B.
    while (Rect* parent = root->ParentRect()) {
        if (!HasEnabled<LayoutGroup>(parent->GetNode())) break;
        root = parent;
    }
    auto& dirty = internal::State().dirtyLayouts;
    if (std::find(dirty.begin(), dirty.end(), Ref<Rect>(root)) == dirty.end()) dirty.push_back(root);
}

void LayoutRebuilder::Touch(Rect& rect) {
    if (IsRebuilding() || !rect.GetNode()) return;
    Node* node = rect.GetNode();
    Node* parent = node->Parent();
    if (HasEnabled<ContentSizeFitter>(node) || HasEnabled<LayoutGroup>(node) ||
        HasEnabled<LayoutClient>(node) || HasEnabled<LayoutGroup>(parent))
        MarkForRebuild(rect);
}

void LayoutRebuilder::ForceRebuild(Rect& rect) {
    if (!rect.GetNode()) return;
    auto& state = internal::State();
    // Restored at the end rather than cleared, so a ForceRebuild called from within another leaves
    // the flag set for the outer one.
    bool was = state.rebuilding;
    state.rebuilding = true;
    auto nodes = ActivePreOrder(rect.GetNode());
    Tell(nodes, LayoutPhase::Prelayout);
    // Children before parents for sizes, parents before children for places.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (auto* fitter : (*it)->GetComponents<ContentSizeFitter>())
            if (fitter->Enabled()) Guarded([&] { fitter->Fit(); }, fitter->DebugName());
    for (Node* n : nodes)
        for (auto* group : n->GetComponents<LayoutGroup>())
            if (group->Enabled()) Guarded([&] { group->Arrange(); }, group->DebugName());
    rect.SyncTree();
    Tell(nodes, LayoutPhase::Layout);
    Tell(nodes, LayoutPhase::PostLayout);
    state.rebuilding = was;
}

void LayoutRebuilder::RebuildPending() {
    auto& state = internal::State();
    if (state.dirtyLayouts.empty()) return;
    // Taken out before any rebuilding, so rects marked meanwhile land in a fresh list and wait for
    // the next call.
    auto dirty = std::move(state.dirtyLayouts);
    state.dirtyLayouts.clear();
    std::vector<Rect*> roots;
    for (auto& r : dirty)
        if (r && r->GetNode()->ActiveInHierarchy() && !r->IsDestroying()) roots.push_back(r.Get());
    // A tree inside another marked tree is rebuilt with it.
    std::erase_if(roots, [&](Rect* r) {
        return std::any_of(roots.begin(), roots.end(), [&](Rect* other) {
            return other != r && r->GetNode()->IsChildOf(other->GetNode());
        });
    });
    for (Rect* r : roots) ForceRebuild(*r);
}

}  // namespace engine::ui
