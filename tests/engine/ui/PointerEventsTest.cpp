/*
 * Checks how pointer input becomes events on nodes: which node is hit, who gets the event, and in
 * what order. Tests queue input through the static PointerInput functions, and StepFrames then
 * lets PointerEvents work through the queue, so nothing reaches a handler before a frame has run.
 * Small handler components write what they receive into one log shared through the fixture, which
 * makes the order across nodes visible. The hit tests need a Canvas with an enabled HitTester
 * above the images.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitFilter.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Rect.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Notes every pointer event it gets as "node:event".
class Recorder final : public Component,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler,
                       public DropHandler,
                       public ScrollHandler {
public:
    // Not owned. With no log set, only the last data is kept.
    std::vector<std::string>* log = nullptr;
    // A copy, so a test can read it after the event is over.
    PointerData last;

    void OnPointerEnter(PointerData& d) override { Note("enter", d); }
    void OnPointerExit(PointerData& d) override { Note("exit", d); }
    void OnPointerDown(PointerData& d) override { Note("down", d); }
    void OnPointerUp(PointerData& d) override { Note("up", d); }
    void OnPointerClick(PointerData& d) override { Note("click", d); }
    void OnBeginDrag(PointerData& d) override { Note("begin", d); }
    void OnDrag(PointerData& d) override { Note("drag", d); }
    void OnEndDrag(PointerData& d) override { Note("end", d); }
    void OnDrop(PointerData& d) override { Note("drop", d); }
    void OnScroll(PointerData& d) override { Note("scroll", d); }

private:
    // Recorders on different nodes append to the same log, so its order is the order of delivery
    // across the whole scene.
    void Note(const char* what, PointerData& d) {
        last = d;
        if (log) log->push_back(GetNode()->Name() + ":" + what);
    }
};

// Only clicks.
class ClickCounter final : public Component, public PointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerData&) override { ++clicks; }
};

// Takes drags only.
class Dragger final : public Component,
                      public InitializeDragHandler,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler {
public:
    // Must be set before the first press or drag, since the handlers use it without a check.
    std::vector<std::string>* log = nullptr;
    void OnInitializeDrag(PointerData&) override { log->push_back("init"); }
    void OnBeginDrag(PointerData&) override { log->push_back("begin"); }
    void OnDrag(PointerData&) override { log->push_back("drag"); }
    void OnEndDrag(PointerData&) override { log->push_back("end"); }
};

// Refuses the hit at any point, so the image on the same node is passed over.
class Veto final : public Component, public HitFilter {
public:
    bool IsHitValid(Vec2) const override { return false; }
};

// Sets up one canvas with a hit tester and, on a node of its own outside that canvas, the
// component that sends the events.
class PointerEventsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = Node::Create("Canvas");
        canvas_ = root_->AddComponent<Canvas>();
        root_->AddComponent<HitTester>();
        events_ = Node::Create("Events")->AddComponent<PointerEvents>();
    }

    // An image centred at a canvas point (the canvas is the screen at 720x1280).
    Image* Box(const std::string& name, Vec2 centre, Vec2 size, Node* parent = nullptr) {
        // Without a parent the box goes straight under the canvas.
        Node* n = Node::Create(name, parent ? parent : root_);
        auto* image = n->AddComponent<Image>();
        Rect& r = Rect::Of(*n);
        // With both anchors in the parent's lower-left corner, the centre is measured from that
        // corner. In a 400x400 panel centred at (360, 640) the corner is (160, 440), so a child at
        // (100, 100) lies at (260, 540) on the screen.
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(centre);
        return image;
    }

    Recorder* Record(Node* n) {
        auto* r = n->AddComponent<Recorder>();
        // The fixture's log outlives the recorder's use of it, and each recorder made here writes
        // to the same one.
        r->log = &log;
        return r;
    }

    // Press and release are both queued before a single frame, so the whole click is over when
    // this returns. The pointer stays at the point, which decides the enter and exit events of the
    // next tap.
    void Tap(Vec2 at) {
        PointerInput::InjectTap(at);
        StepFrames(1);
    }

    Node* root_ = nullptr;
    Canvas* canvas_ = nullptr;
    PointerEvents* events_ = nullptr;
    std::vector<std::string> log;
};

TEST_F(PointerEventsTest, TopmostHitTargetTakesTheClick) {
    Node* under = Box("Under", {360, 640}, {200, 200})->GetNode();
    Node* over = Box("Over", {360, 640}, {100, 100})->GetNode();
    Record(under);
    Record(over);

    Tap({360, 640});
    // Under covers the point too but gets nothing: only the topmost target is told.
    EXPECT_EQ(log, (std::vector<std::string>{"Over:enter", "Over:down", "Over:up", "Over:click"}));

    log.clear();
    // The pointer still rests on Over from the first tap, so this one starts by leaving it. At x
    // 450 only Under is left, reaching to 460 while Over ends at 410.
    Tap({450, 640});  // outside the smaller box
    EXPECT_EQ(
        log, (std::vector<std::string>{"Over:exit", "Under:enter", "Under:down", "Under:up", "Under:click"}));

    // Now Under is drawn last and lies on top. The pointer never left it, so the log has no enter.
    over->SetAsFirstSibling();
    log.clear();
    Tap({360, 640});
    EXPECT_EQ(log, (std::vector<std::string>{"Under:down", "Under:up", "Under:click"}));
}

TEST_F(PointerEventsTest, CanvasSortingDecidesBeforeTreeOrder) {
    struct Case {
        const char* name;
        bool overrideFirst;
        int firstOrder;
        int secondOrder;
        CanvasMode secondMode;
        const char* winner;
    };
    // B is created after A and wins when nothing else decides. Order 5 helps A only while its
    // nested canvas overrides sorting; otherwise A sorts with its parent at 0. An overlay canvas
    // beats a camera canvas even when the camera one has order 9.
    const Case cases[] = {
        {"later sibling on one canvas", false, 0, 0, CanvasMode::Overlay, "B"},
        {"higher order of an overriding canvas", true, 5, 0, CanvasMode::Overlay, "A"},
        {"a non-overriding canvas keeps its parent's order", false, 5, 0, CanvasMode::Overlay, "B"},
        {"overlay over camera", false, 0, 9, CanvasMode::Camera, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two root canvases; A has a nested canvas holding its image.
        Node* first = Node::Create("First");
        first->AddComponent<Canvas>();
        first->AddComponent<HitTester>();
        Node* island = Node::Create("Island", first);
        // The nested canvas fills its parent, so box A can use screen coordinates like B.
        Rect::Of(*island).Stretch();
        auto* nested = island->AddComponent<Canvas>();
        island->AddComponent<HitTester>();
        nested->SetOverrideSorting(c.overrideFirst);
        nested->SetSortingOrder(c.firstOrder);
        Box("A", {360, 640}, {100, 100}, island);
        Node* second = Node::Create("Second");
        auto* sc = second->AddComponent<Canvas>();
        second->AddComponent<HitTester>();
        sc->SetSortingOrder(c.secondOrder);
        sc->SetMode(c.secondMode);
        Box("B", {360, 640}, {100, 100}, second);

        // Asks for the hit directly, with no pointer event and no frame in between.
        Node* hit = PointerEvents::NodeUnder({360, 640});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), c.winner);
        // Both canvases go before the next row, or their images would take part in its hit test.
        Node::Destroy(first);
        Node::Destroy(second);
        StepFrames(1);
    }
}

TEST_F(PointerEventsTest, WhatTheHitSkips) {
    Record(Box("Under", {360, 640}, {200, 200})->GetNode());
    Image* over = Box("Over", {360, 640}, {100, 100});
    Record(over->GetNode());
    struct Case {
        const char* name;
        // True puts the obstacle in place, false takes it away again.
        void (*change)(Image*, bool);
    };
    const Case cases[] = {
        {"not a hit target", [](Image* i, bool on) { i->SetHitTarget(!on); }},
        {"graphic disabled", [](Image* i, bool on) { i->SetEnabled(!on); }},
        {"node inactive", [](Image* i, bool on) { i->GetNode()->SetActive(!on); }},
        {"a filter says no",
         [](Image* i, bool on) {
             // The filter is a component, so it is switched by adding and destroying it rather
             // than by a flag.
             if (on)
                 i->GetNode()->AddComponent<Veto>();
             else
                 Node::Destroy(i->GetNode()->GetComponent<Veto>());
         }},
        {"under a group that lets the pointer through",
         [](Image* i, bool on) {
             // The group from the first call is still there when the change is undone, so it is
             // reused instead of added twice.
             auto* g = i->GetNode()->GetComponent<CanvasGroup>();
             if (!g) g = i->GetNode()->AddComponent<CanvasGroup>();
             g->SetBlocksPointer(!on);
         }},
    };
    // Enter and exit depend on where the tap before left the pointer, so they are struck from the
    // log before comparing. This edits the shared log itself, not a copy.
    auto presses = [&] {
        std::erase_if(log, [](const std::string& s) { return s.ends_with("enter") || s.ends_with("exit"); });
        return log;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(over, true);
        log.clear();
        Tap({360, 640});
        EXPECT_EQ(presses(), (std::vector<std::string>{"Under:down", "Under:up", "Under:click"}));
        // Undoing the change must bring the hit back to Over. That shows the obstacle, and not
        // something left from an earlier row, sent the first tap to Under.
        c.change(over, false);
        StepFrames(1);
        log.clear();
        Tap({360, 640});
        EXPECT_EQ(presses(), (std::vector<std::string>{"Over:down", "Over:up", "Over:click"}));
    }
}

TEST_F(PointerEventsTest, BlockingCoverSwallowsTheClickUntilItLetsThrough) {
    Image* buttonImage = Box("Play", {360, 640}, {200, 80});
    auto* button = buttonImage->GetNode()->AddComponent<Button>();
    int clicks = 0;
    button->Clicked().AddListener([&] { ++clicks; });
    // Created after the button, so it lies on top of it over the whole screen.
    Node* cover = Box("Cover", {360, 640}, {720, 1280})->GetNode();
    auto* group = cover->AddComponent<CanvasGroup>();

    // A group blocks the pointer unless told otherwise, so the cover takes this tap and the button
    // hears nothing.
    Tap({360, 640});
    EXPECT_EQ(clicks, 0);

    group->SetBlocksPointer(false);
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);

    // A group that forbids interaction: the button is hit but does not answer.
    buttonImage->GetNode()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, NothingIsHitWithoutAnEnabledHitTester) {
    auto* counter = Box("A", {360, 640}, {100, 100})->GetNode()->AddComponent<ClickCounter>();
    // The canvas and its image stay enabled; without the tester they are simply not found.
    // IsOverUi depends on the same testers.
    root_->GetComponent<HitTester>()->SetEnabled(false);
    Tap({360, 640});
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_FALSE(PointerInput::IsOverUi({360, 640}));
    root_->GetComponent<HitTester>()->SetEnabled(true);
    Tap({360, 640});
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_TRUE(PointerInput::IsOverUi({360, 640}));
    // The canvas covers this point as well, but an empty canvas area does not count as UI.
    EXPECT_FALSE(PointerInput::IsOverUi({10, 10}));
}

TEST_F(PointerEventsTest, ClickNeedsDownAndUpOnTheSameObject) {
    Record(Box("A", {200, 640}, {100, 100})->GetNode());
    Record(Box("B", {500, 640}, {100, 100})->GetNode());
    // The move below is 300 long and stays under this threshold, so the recorders get no drag
    // events.
    events_->SetDragThreshold(1000);  // no drag handler anyway; keep it out of the picture

    // Three inputs queued for one frame are handled one after the other, so the enter and exit
    // between them are not lost.
    PointerInput::InjectDown({200, 640});
    PointerInput::InjectMove({500, 640});
    PointerInput::InjectUp({500, 640});
    StepFrames(1);
    // The release goes to A, which took the press, although the pointer is over B by then. Neither
    // gets a click.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));
}

TEST_F(PointerEventsTest, DragPastTheThresholdGivesDragEventsAndNoClick) {
    struct Case {
        float distance;
        std::vector<std::string> expected;
    };
    // With the threshold at 10, a move of 5 is still a click. A move of 30 gives begin and the
    // first drag from the same input, and on release up comes first, then drop, then end. A
    // receives its own drop because it lies under the pointer.
    const Case cases[] = {
        {5, {"A:down", "A:up", "A:click"}},
        {30, {"A:down", "A:begin", "A:drag", "A:up", "A:drop", "A:end"}},
    };
    Recorder* rec = Record(Box("A", {360, 640}, {300, 300})->GetNode());
    events_->SetDragThreshold(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        log.clear();
        PointerInput::InjectDown({360, 640});
        PointerInput::InjectMove({360 + c.distance, 640});
        StepFrames(1);
        // The release comes a frame later, so the drag state has to last from one frame to the
        // next.
        PointerInput::InjectUp({360 + c.distance, 640});
        StepFrames(1);
        std::erase_if(log, [](const std::string& s) { return s == "A:enter" || s == "A:exit"; });
        EXPECT_EQ(log, c.expected);
    }
    // This is the data of the last event, the end of the drag, and it still holds the point where
    // the press began.
    EXPECT_EQ(rec->last.pressPosition, (Vec2{360, 640}));
    EXPECT_FALSE(events_->IsPressed());
    EXPECT_FALSE(events_->Data().dragging);
}

TEST_F(PointerEventsTest, DragHandlerAboveTakesThePressFromAButton) {
    Node* list = Box("List", {360, 640}, {400, 400})->GetNode();
    auto* dragger = list->AddComponent<Dragger>();
    dragger->log = &log;
    // The list's corner is at (160, 440), so this item lies at (360, 640), right where the press
    // lands.
    Node* item = Box("Item", {200, 200}, {100, 100}, list)->GetNode();
    auto* clicks = item->AddComponent<ClickCounter>();

    // The press hits the item, but the list above it handles drags and takes over once the pointer
    // moves far enough. The list hears init first, then begin just before the first of the two
    // steps.
    PointerInput::InjectDrag({360, 640}, {360, 700}, 2);
    StepFrames(1);
    EXPECT_EQ(clicks->clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"init", "begin", "drag", "drag", "end"}));

    // The same press without a move still clicks the item, so a drag handler above does not block
    // plain taps.
    Tap({360, 640});
    EXPECT_EQ(clicks->clicks, 1);
}

TEST_F(PointerEventsTest, EventsGoToTheNearestAncestorThatHandlesThem) {
    Node* card = Box("Card", {360, 640}, {300, 300})->GetNode();
    Recorder* rec = Record(card);
    // The icon is centred on the card at (360, 640), so it is the topmost hit. It handles clicks
    // only.
    Box("Icon", {150, 150}, {50, 50}, card)->GetNode()->AddComponent<ClickCounter>();

    // Down, up and scroll climb from the icon to the card. The card took the press, so the icon's
    // click handler gets no click.
    PointerInput::InjectDown({360, 640}, PointerButton::Secondary);
    PointerInput::InjectUp({362, 641});
    PointerInput::InjectScroll({362, 641}, {0, 3});
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Card:enter", "Card:down", "Card:up", "Card:scroll"}));
    EXPECT_EQ(rec->last.position, (Vec2{362, 641}));
    EXPECT_EQ(rec->last.scrollDelta, (Vec2{0, 3}));
    // The data names the node that was really hit, not the ancestor that handled the event.
    EXPECT_EQ(rec->last.hit.Get()->Name(), "Icon");
    // The button given with the press is still in the data of the later events.
    EXPECT_FALSE(rec->last.IsPrimary());
}

TEST_F(PointerEventsTest, DataCarriesPositionsDeltaAndTheDraggedObject) {
    Recorder* rec = Record(Box("A", {360, 640}, {400, 400})->GetNode());
    PointerInput::InjectDown({300, 600});
    // About 41 away from the press, which is past the default threshold, so a drag begins without
    // setting one.
    PointerInput::InjectMove({340, 610});
    StepFrames(1);
    EXPECT_EQ(rec->last.position, (Vec2{340, 610}));
    EXPECT_EQ(rec->last.pressPosition, (Vec2{300, 600}));
    // One move carried the pointer the whole way, so the delta equals the distance from the press.
    EXPECT_EQ(rec->last.delta, (Vec2{40, 10}));
    EXPECT_TRUE(rec->last.dragging);
    EXPECT_EQ(rec->last.dragged.Get(), rec->GetNode());
    EXPECT_EQ(events_->Data().pressed.Get(), rec->GetNode());
    PointerInput::InjectUp({340, 610});
    StepFrames(1);
}

TEST_F(PointerEventsTest, EnterAndExitFollowThePointer) {
    Node* panel = Box("Panel", {360, 640}, {400, 400})->GetNode();
    Record(panel);
    Record(Box("Child", {100, 100}, {100, 100}, panel)->GetNode());
    // The child covers 210 to 310 across and 490 to 590 up, so only the second point is on it.
    // Going into the child is not leaving the panel: the panel gets one enter at the start and one
    // exit at (10, 10). The four moves share one frame and each still counts.
    for (Vec2 p : {Vec2{360, 640}, Vec2{260, 540}, Vec2{360, 640}, Vec2{10, 10}}) PointerInput::InjectMove(p);
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel:enter", "Child:enter", "Child:exit", "Panel:exit"}));
}

TEST_F(PointerEventsTest, DropGoesToWhatLiesUnderTheReleasedDrag) {
    Record(Box("Chip", {200, 640}, {100, 100})->GetNode());
    Record(Box("Slot", {500, 640}, {100, 100})->GetNode());
    PointerInput::InjectDrag({200, 640}, {500, 640});
    StepFrames(1);
    std::erase_if(log, [](const std::string& s) { return s.ends_with("enter") || s.ends_with("exit"); });
    // Only the places of these two events matter here, so the rest of the log is left open.
    auto drop = std::find(log.begin(), log.end(), "Slot:drop");
    auto end = std::find(log.begin(), log.end(), "Chip:end");
    ASSERT_NE(drop, log.end());
    ASSERT_NE(end, log.end());
    // The target hears of the drop before the source hears that its drag ended.
    EXPECT_LT(drop, end);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Chip:click"), 0);
}

TEST_F(PointerEventsTest, PressSelectsAndSubmitPressesTheSelectedButton) {
    auto* button = Box("Ok", {360, 640}, {100, 100})->GetNode()->AddComponent<Button>();
    int clicks = 0;
    button->Clicked().AddListener([&] { ++clicks; });
    // A plain image with no button, for the tap that should clear the selection.
    Box("Backdrop", {100, 100}, {100, 100});

    Tap({360, 640});
    EXPECT_EQ(events_->Selected(), button->GetNode());
    // Submit clicks the selected button without any pointer input: one click from the tap and one
    // from here.
    events_->Submit();
    EXPECT_EQ(clicks, 2);

    Tap({100, 100});  // nothing selectable there
    EXPECT_EQ(events_->Selected(), nullptr);
}

TEST_F(PointerEventsTest, AThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    auto* button = Box("Bad", {360, 640}, {100, 100})->GetNode()->AddComponent<Button>();
    int after = 0;
    // Added first, so the counter below is reached only if the error is caught for each listener
    // separately.
    button->Clicked().AddListener([] { throw std::runtime_error("boom"); });
    button->Clicked().AddListener([&] { ++after; });
    Tap({360, 640});
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log_->ContainsSubstring("boom"));
}

TEST_F(PointerEventsTest, PointerStateIsReadableWithoutAnEventSystem) {
    // Only the sending of events is switched off. PointerInput keeps its own state and can still
    // ask the hit testers.
    events_->SetEnabled(false);
    auto* counter = Box("A", {360, 640}, {100, 100})->GetNode()->AddComponent<ClickCounter>();
    PointerInput::InjectDown({360, 640});
    StepFrames(1);
    EXPECT_TRUE(PointerInput::PressedThisFrame());
    EXPECT_TRUE(PointerInput::IsDown());
    EXPECT_TRUE(PointerInput::IsOverUi());
    // Pressed holds for one frame only, while down lasts until the release.
    StepFrames(1);
    EXPECT_FALSE(PointerInput::PressedThisFrame());
    PointerInput::InjectUp({360, 640});
    StepFrames(1);
    EXPECT_TRUE(PointerInput::ReleasedThisFrame());
    EXPECT_FALSE(PointerInput::IsDown());
    // No handler was called during the whole press.
    EXPECT_EQ(counter->clicks, 0);
}

}  // namespace
