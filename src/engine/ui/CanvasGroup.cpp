/*
 * Works out what the canvas groups from a node upwards say together: alphas multiply, while
 * interactable and pointer blocking need every visited group to agree. Without groups the answers
 * are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine::ui {
namespace {

// Calls f for each enabled group from the node up, stopping after one that ignores its parents.
template <class F>
void ForGroups(const Node& node, F&& f) {
    for (const Node* n = &node; n; n = n->Parent()) {
        bool stop = false;
        for (auto* g : n->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            f(*g);
            // This ends the climb only after the node's other groups have counted too.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const Node& node) {
    float a = 1;
    // A group at 0.5 below another at 0.5 gives 0.25.
    ForGroups(node, [&](const CanvasGroup& g) { a *= g.alpha_; });
    return a;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    bool on = true;
    ForGroups(node, [&](const CanvasGroup& g) { on = on && g.interactable_; });
    return on;
}

bool CanvasGroup::BlocksPointerAt(const Node& node) {
    bool on = true;
    ForGroups(node, [&](const CanvasGroup& g) { on = on && g.blocksPointer_; });
    return on;
}

}  // namespace engine::ui
