#pragma once

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace engine::ui {

// Fades, locks or lets the pointer through everything below its node. Groups combine with the groups
// above them unless one ignores its parents.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // When false, nothing below takes pointer hits: the pointer passes through to what lies beneath.
    bool BlocksPointer() const { return blocksPointer_; }
    void SetBlocksPointer(bool on) { blocksPointer_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // What the enabled groups on the node and above say for it.
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksPointerAt(const Node& node);

private:
    friend void RegisterUiComponents();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksPointer_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
