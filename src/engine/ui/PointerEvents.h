#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/UiState.h"

namespace engine {
class Node;
}

namespace engine::ui {

// The event system: turns pointer input into enter, exit, down, up, click, drag, drop and scroll
// events on the topmost node under the pointer, and keeps the selected node for select, deselect,
// move, submit and cancel. The first enabled one in the scene is the one that works.
class PointerEvents final : public Component {
public:
    static PointerEvents* Current();

    // Pixels the pointer must travel from the press before a drag begins.
    int DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    Node* Selected() const { return selected_.Get(); }
    // Deselects the old node and selects the new one (null clears).
    void SetSelected(Node* node);
    void Submit();
    void Cancel();
    void Move(Vec2 direction);

    // The topmost node under the screen point that takes pointer hits, or null.
    static Node* NodeUnder(Vec2 screen);
    const PointerData& Data() const { return data_; }
    bool IsPressed() const { return pressed_; }

    // One pointer action; the frame feeds the queued input through here.
    void Handle(const PointerCommand& command);
    void UpdateSelected();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUiComponents();

    void Hover(Node* hit);
    void Press(Node* hit, PointerButton button);
    void Drag();
    void Release(Node* hit);
    void Reset();

    int dragThreshold_ = 10;
    PointerData data_;
    bool pressed_ = false;
    std::vector<Ref<Node>> hovered_;  // the entered node and its ancestors, deepest first
    Ref<Node> selected_;
    Ref<Node> lastClicked_;
    bool selecting_ = false;
};

}  // namespace engine::ui
