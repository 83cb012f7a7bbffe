/*
 * Turns pointer commands into calls on the handlers of nodes, with data_ as the one record passed
 * to them all. Handle updates position and hit, lets Hover send exits and enters, then goes on to
 * Press, Drag, Release or a scroll; pressed_ says whether a press is under way. Selection runs
 * beside this: a press or SetSelected changes selected_, and Submit, Cancel, Move and
 * UpdateSelected deliver to it. Enabled systems register in a shared list, from which Current
 * picks the first active one.
 */
#include "engine/ui/PointerEvents.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

}  // namespace

PointerEvents* PointerEvents::Current() {
    for (auto& s : internal::State().systems)
        if (s && s->IsActiveAndEnabled()) return s.Get();
    return nullptr;
}

void PointerEvents::OnEnable() {
    internal::State().systems.push_back(this);
}

void PointerEvents::OnDisable() {
    // Comes first so that a running drag ends and hovered nodes hear their exit before the system
    // leaves the list.
    Reset();
    std::erase_if(internal::State().systems, [this](const Ref<PointerEvents>& s) { return !s || s == this; });
}

Node* PointerEvents::NodeUnder(Vec2 screen) {
    auto hits = HitTester::HitAll(screen);
    return hits.empty() ? nullptr : hits.front().node;
}

void PointerEvents::Handle(const PointerCommand& command) {
    // Must be taken before the position is overwritten.
    data_.delta = command.position - data_.position;
    data_.position = command.position;
    data_.used = false;
    Node* hit = NodeUnder(command.position);
    data_.hit = hit;
    Hover(hit);
    switch (command.type) {
        case PointerCommand::Type::Down:
            // A second press without a release between them ends the first one, so its handlers
            // still get their up.
            if (pressed_) Release(hit);
            Press(hit, command.button);
            break;
        case PointerCommand::Type::Move:
            if (pressed_) Drag();
            break;
        case PointerCommand::Type::Up:
            if (pressed_) {
                // Delivers the last movement before the release. An Up far from the press can thus
                // begin a drag here, which also rules out the click.
                Drag();
                Release(hit);
            }
            break;
        case PointerCommand::Type::Scroll:
            data_.scrollDelta = command.scroll;
            Bubble<ScrollHandler>(hit, [&](ScrollHandler& h) { h.OnScroll(data_); });
            // Cleared so that later events don't carry an old scroll.
            data_.scrollDelta = {};
            break;
    }
}

void PointerEvents::Hover(Node* hit) {
    // A null hit still goes on while hovered_ has entries: if the entered node is gone, its
    // ancestors are still owed their exits.
    if (hit == data_.entered.Get() && (hit || hovered_.empty())) return;
    std::vector<Node*> chain;
    for (Node* n = hit; n; n = n->Parent()) chain.push_back(n);
    auto inChain = [&](Node* n) { return std::find(chain.begin(), chain.end(), n) != chain.end(); };
    auto old = std::move(hovered_);
    hovered_.clear();
    for (auto& ref : old) {
        Node* n = ref.Get();
        // Nodes on both the old and the new chain hear nothing. Moving from child B to its sibling
        // C sends an exit to B and an enter to C, but none to their parent.
        if (!n || inChain(n)) continue;
        ExecuteOn<PointerExitHandler>(n, [&](PointerExitHandler& h) { h.OnPointerExit(data_); });
    }
    data_.entered = hit;
    for (Node* n : chain) {
        bool was = std::any_of(old.begin(), old.end(), [n](const Ref<Node>& r) { return r == n; });
        if (!was) ExecuteOn<PointerEnterHandler>(n, [&](PointerEnterHandler& h) { h.OnPointerEnter(data_); });
        hovered_.push_back(n);
    }
}

void PointerEvents::Press(Node* hit, PointerButton button) {
    data_.button = button;
    data_.pressPosition = data_.position;
    data_.delta = {};
    data_.pressHit = hit;
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.useDragThreshold = true;
    pressed_ = true;

    // Pressing where no node up the chain handles selection clears the current selection.
    SetSelected(FindHandlerNode<SelectHandler>(hit));
    Node* pressed = Bubble<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
    // With no down handler about, the node that would take the click holds the press, so that
    // Release can still match it.
    if (!pressed) pressed = FindHandlerNode<PointerClickHandler>(hit);
    double now = Engine::Current().RealTime();
    // Counts from press to press, on the node that last got a click. Clicks pressed 0.2 seconds
    // apart count 1, 2, 3; a gap of 0.5 starts again at 1.
    if (pressed && lastClicked_ == pressed && now - data_.clickTime < kDoubleClickSeconds)
        ++data_.clickCount;
    else
        data_.clickCount = 1;
    data_.clickTime = now;
    data_.pressed = pressed;

    // Looked up apart from the pressed node, so a button inside a scrolling area can hold the
    // press while the area waits for the drag.
    Node* dragged = FindHandlerNode<DragHandler>(hit);
    data_.dragged = dragged;
    if (dragged)
        ExecuteOn<InitializeDragHandler>(dragged,
                                         [&](InitializeDragHandler& h) { h.OnInitializeDrag(data_); });
}

void PointerEvents::Drag() {
    Node* dragged = data_.dragged.Get();
    if (!dragged) return;
    bool began = false;
    if (!data_.dragging) {
        began = true;
        Vec2 travel = data_.position - data_.pressPosition;
        // Measured from the press, not from the last event, so slow movement adds up. At a
        // threshold of 10, a travel of (6, 8) has length 10 and begins the drag.
        if (data_.useDragThreshold && travel.Length() < static_cast<float>(dragThreshold_)) return;
        ExecuteOn<BeginDragHandler>(dragged, [&](BeginDragHandler& h) { h.OnBeginDrag(data_); });
        data_.dragging = true;
        data_.eligibleForClick = false;
        // A drag takes the press from whatever else held it.
        if (Node* pressed = data_.pressed.Get(); pressed && pressed != dragged) {
            ExecuteOn<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
            // Keeps Release from sending this node a second up.
            data_.pressed = nullptr;
        }
    }
    // A still pointer drags nothing, unless the drag begins there.
    if (data_.dragged && (began || data_.delta != Vec2{}))
        ExecuteOn<DragHandler>(dragged, [&](DragHandler& h) { h.OnDrag(data_); });
}

void PointerEvents::Release(Node* hit) {
    Node* pressed = data_.pressed.Get();
    if (pressed) ExecuteOn<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
    // The click needs the release to lead to the same node as the press: letting go over a child
    // of a button counts, letting go elsewhere doesn't.
    if (pressed && data_.eligibleForClick && FindHandlerNode<PointerClickHandler>(hit) == pressed) {
        lastClicked_ = pressed;
        ExecuteOn<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
    } else {
        // A release without a click breaks the run, so the next press counts as 1.
        lastClicked_ = nullptr;
    }
    if (data_.dragging) {
        // The drop goes out before the end of the drag and before the fields below are cleared, so
        // its handler can still read data_.dragged.
        Bubble<DropHandler>(hit, [&](DropHandler& h) { h.OnDrop(data_); });
        if (Node* dragged = data_.dragged.Get())
            ExecuteOn<EndDragHandler>(dragged, [&](EndDragHandler& h) { h.OnEndDrag(data_); });
    }
    data_.pressed = nullptr;
    data_.pressHit = nullptr;
    data_.dragged = nullptr;
    data_.dragging = false;
    data_.eligibleForClick = false;
    pressed_ = false;
}

// Ends a drag and sends exits, but no up or click. The selection is left as it is.
void PointerEvents::Reset() {
    if (data_.dragging)
        if (Node* dragged = data_.dragged.Get())
            ExecuteOn<EndDragHandler>(dragged, [&](EndDragHandler& h) { h.OnEndDrag(data_); });
    for (auto& ref : hovered_)
        if (Node* n = ref.Get())
            ExecuteOn<PointerExitHandler>(n, [&](PointerExitHandler& h) { h.OnPointerExit(data_); });
    hovered_.clear();
    data_ = PointerData{};
    pressed_ = false;
}

void PointerEvents::SetSelected(Node* node) {
    // Calls made from within select or deselect handlers are ignored, which keeps the two notices
    // from nesting.
    if (selecting_ || selected_ == node) return;
    selecting_ = true;
    Node* old = selected_.Get();
    // Set before the handlers run, so Selected() already gives the new node during OnDeselect.
    selected_ = node;
    if (old) ExecuteOn<DeselectHandler>(old, [&](DeselectHandler& h) { h.OnDeselect(data_); });
    if (node) ExecuteOn<SelectHandler>(node, [&](SelectHandler& h) { h.OnSelect(data_); });
    selecting_ = false;
}

void PointerEvents::Submit() {
    if (Node* n = selected_.Get()) ExecuteOn<SubmitHandler>(n, [&](SubmitHandler& h) { h.OnSubmit(data_); });
}

void PointerEvents::Cancel() {
    if (Node* n = selected_.Get()) ExecuteOn<CancelHandler>(n, [&](CancelHandler& h) { h.OnCancel(data_); });
}

void PointerEvents::Move(Vec2 direction) {
    data_.moveDirection = direction;
    if (Node* n = selected_.Get()) ExecuteOn<MoveHandler>(n, [&](MoveHandler& h) { h.OnMove(data_); });
}

void PointerEvents::UpdateSelected() {
    if (Node* n = selected_.Get())
        ExecuteOn<UpdateSelectedHandler>(n, [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(data_); });
}

}  // namespace engine::ui
