#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/PointerData.h"

namespace engine::ui {

// A component receives an event by also deriving from its handler. The event system delivers to the
// node under the pointer, or to its nearest ancestor that has an active, enabled handler for the event.

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerData& data) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerData& data) = 0;
};

// Told at the press, before any drag: the place to stop a running movement.
class InitializeDragHandler {
public:
    virtual ~InitializeDragHandler() = default;
    virtual void OnInitializeDrag(PointerData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerData& data) = 0;
};

// A node takes drags when it has a drag handler.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerData& data) = 0;
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerData& data) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerData& data) = 0;
};

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect(PointerData& data) = 0;
};

class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect(PointerData& data) = 0;
};

// Every frame, to the selected node.
class UpdateSelectedHandler {
public:
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(PointerData& data) = 0;
};

class MoveHandler {
public:
    virtual ~MoveHandler() = default;
    virtual void OnMove(PointerData& data) = 0;
};

class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit(PointerData& data) = 0;
};

class CancelHandler {
public:
    virtual ~CancelHandler() = default;
    virtual void OnCancel(PointerData& data) = 0;
};

// The active, enabled components of the node that handle H.
template <class H>
std::vector<H*> HandlersOn(const Node* node) {
    std::vector<H*> out;
    if (!node || !node->ActiveInHierarchy() || node->IsDestroying()) return out;
    for (auto& c : node->Components())
        if (c->IsActiveAndEnabled() && !c->IsDestroying())
            if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    return out;
}

// The node itself or its nearest ancestor with a handler for H.
template <class H>
Node* FindHandlerNode(Node* start) {
    for (Node* n = start; n; n = n->Parent())
        if (!HandlersOn<H>(n).empty()) return n;
    return nullptr;
}

// Calls every handler for H on the node, each guarded; false when there was none.
template <class H, class F>
bool ExecuteOn(Node* node, F&& call) {
    auto handlers = HandlersOn<H>(node);
    for (H* h : handlers) {
        auto* c = dynamic_cast<Component*>(h);
        Guarded([&] { call(*h); }, c ? c->DebugName() : std::string("pointer handler"));
    }
    return !handlers.empty();
}

// Delivers to the nearest node from start upwards that handles H; returns that node.
template <class H, class F>
Node* Bubble(Node* start, F&& call) {
    Node* target = FindHandlerNode<H>(start);
    if (target) ExecuteOn<H>(target, call);
    return target;
}

}  // namespace engine::ui
