#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Node;
}

namespace engine::ui {

enum class PointerButton { Primary = 0, Secondary = 1, Middle = 2 };

// What a pointer handler is told. Positions are in screen pixels, origin at the lower-left, y up.
struct PointerData {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;          // since the last pointer event
    Vec2 scrollDelta;    // scroll events: positive y scrolls up
    Vec2 moveDirection;  // move events
    PointerButton button = PointerButton::Primary;

    Ref<Node> hit;       // the topmost node under the pointer
    Ref<Node> pressHit;  // what was under the pointer when it went down
    Ref<Node> entered;   // the node the pointer is over, for enter and exit
    Ref<Node> pressed;   // the node that took the press
    Ref<Node> dragged;   // the node that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // Initialize-drag handlers may clear it to start dragging at the first move.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    bool used = false;

    bool IsPrimary() const { return button == PointerButton::Primary; }
    void Use() { used = true; }
};

}  // namespace engine::ui
