/*
 * Exercises the helpers that put nodes on a sorting layer and order, and those that pass pointer
 * and control events to listeners. The fixture builds a canvas with a hit tester and a pointer
 * event node, so injected taps travel the normal input path to the widgets. Sorting tests set
 * fields first and step a frame, since the components apply them when they start, then change the
 * depth and compare renderer orders or canvas settings. Each sorting helper is tested in two
 * modes, directly on renderers and through a canvas of the node's own.
 */
#include "ui/SortingHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Mesh.h"
#include "engine/Node.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SortingHelpersTest : public testsupport::EngineTest {
protected:
    // The hit tester and the pointer event node are what let an injected tap reach a widget; the
    // listener tests depend on both.
    void SetUp() override {
        EngineTest::SetUp();
        canvas_ = Node::Create("Canvas");
        canvas_->AddComponent<ui::Canvas>();
        canvas_->AddComponent<ui::HitTester>();
        Node::Create("Events")->AddComponent<ui::PointerEvents>();
    }

    // A 100 x 100 image centred at the canvas point.
    Node* Widget(const std::string& name, Vec2 centre) {
        Node* n = Node::Create(name, canvas_);
        n->AddComponent<ui::Image>();
        auto& r = ui::Rect::Of(*n);
        // With both anchors in the same corner, the size delta is the real size and the position
        // counts from that corner. A centre of (100, 100) therefore covers 50 to 150 on both axes.
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta({100, 100});
        r.SetAnchoredPosition(centre);
        return n;
    }

    // A node with sprites of the given orders below it (every second one a level deeper).
    Node* Sprites(const std::vector<int>& orders) {
        Node* root = Node::Create("Effects");
        Node* parent = root;
        for (size_t i = 0; i < orders.size(); ++i) {
            Node* n = Node::Create("s" + std::to_string(i), parent);
            n->AddComponent<SpriteRenderer>()->sortingOrder = orders[i];
            // After an odd index the new sprite becomes the parent. For three orders, s0 and s1
            // sit under the root and s2 under s1, so the helpers must search deeper than direct
            // children.
            if (i % 2 == 1) parent = n;
        }
        return root;
    }

    // The expected lists in the tests rely on the search returning s0, s1, s2 in that sequence.
    static std::vector<int> Orders(Node* root) {
        std::vector<int> out;
        for (auto* s : root->GetComponentsInChildren<SpriteRenderer>(true)) out.push_back(s->sortingOrder);
        return out;
    }

    Node* canvas_ = nullptr;
};

TEST_F(SortingHelpersTest, UIDepthOnRenderersKeepsTheirRelativeOrderBelowTheDepth) {
    Node* root = Sprites({5, 5, 9});
    // A mesh with the same order as the last sprite shows that both kinds of renderer are ranked
    // together.
    root->AddComponent<MeshRenderer>()->sortingOrder = 9;
    auto* depth = root->AddComponent<UIDepth>();
    // Turning this off selects the mode that writes to the renderers instead of adding a canvas.
    depth->isUI = false;
    depth->sortLayerName = "UI";
    StepFrames(1);  // start: depth 0 is remembered
    EXPECT_TRUE(depth->isFirstSet);
    EXPECT_EQ(depth->lastDepth, 0);

    depth->SetDepth(100);
    // The distinct orders 5 and 9 are packed into the slots just below the depth: two values under
    // 100 give 98 and 99. Equal orders stay equal, and the gap between 5 and 9 is not kept.
    EXPECT_EQ(Orders(root), (std::vector<int>{98, 98, 99}));
    EXPECT_EQ(root->GetComponent<MeshRenderer>()->sortingOrder, 99);
    for (auto* s : root->GetComponentsInChildren<SpriteRenderer>(true))
        EXPECT_EQ(s->sortingLayer, SortingLayers::IdOf("UI"));

    // Removal puts the renderers on the remembered first depth, here 0. Their original orders 5, 5
    // and 9 do not come back.
    depth->RemoveCanvas();
    EXPECT_EQ(Orders(root), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(depth->Depth(), 0);
}

TEST_F(SortingHelpersTest, UIDepthOnUiGivesTheNodeItsOwnSortingCanvas) {
    Node* panel = Widget("Panel", {360, 640});
    auto* depth = panel->AddComponent<UIDepth>();
    // The depth is set before the first frame because that is when the component starts, creates
    // the canvas and remembers this value as its first depth.
    depth->depth = 30;
    StepFrames(1);
    auto* canvas = panel->GetComponent<ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingLayer(), SortingLayers::IdOf("UI"));
    EXPECT_EQ(canvas->SortingOrder(), 30);
    // The helper keeps a reference to the hit tester on the same node, and the touch switch below
    // acts on that component.
    EXPECT_EQ(depth->raycaster.Get(), panel->GetComponent<ui::HitTester>());

    depth->IsMaskTouch(false);
    EXPECT_FALSE(panel->GetComponent<ui::HitTester>()->Enabled());

    depth->SetDepth(45);  // the first depth stays remembered
    EXPECT_EQ(canvas->SortingOrder(), 45);
    EXPECT_EQ(depth->lastDepth, 30);

    // The canvas and hit tester are looked for only after another frame has run. The depth falls
    // back from 45 to the remembered 30.
    depth->RemoveCanvas();
    StepFrames(1);
    EXPECT_EQ(panel->GetComponent<ui::Canvas>(), nullptr);
    EXPECT_EQ(panel->GetComponent<ui::HitTester>(), nullptr);
    EXPECT_EQ(depth->Depth(), 30);
}

TEST_F(SortingHelpersTest, RenderLayerSortingPutsEveryRendererOnOneOrderAndRefreshesOnRequest) {
    Node* root = Sprites({5, 5, 9});
    auto* sorting = root->AddComponent<RenderLayerSorting>();
    sorting->isUI = false;
    sorting->depth = 7;
    StepFrames(1);
    // Unlike UIDepth, this helper flattens the orders: 5, 5 and 9 all become 7, so differences
    // between the sprites are lost.
    EXPECT_EQ(Orders(root), (std::vector<int>{7, 7, 7}));

    sorting->depth = 12;  // a plain field write waits for the request
    StepFrames(1);
    EXPECT_EQ(Orders(root), (std::vector<int>{7, 7, 7}));
    // The flag is a one-time request: the next frame applies the depth and resets the flag.
    sorting->update = true;
    StepFrames(1);
    EXPECT_EQ(Orders(root), (std::vector<int>{12, 12, 12}));
    EXPECT_FALSE(sorting->update);

    // SetDepth takes effect within the call, with no request flag and no frame in between.
    sorting->SetDepth(3);
    EXPECT_EQ(Orders(root), (std::vector<int>{3, 3, 3}));
    sorting->RemoveUICanvas();  // not UI: nothing to remove
    EXPECT_EQ(Orders(root), (std::vector<int>{3, 3, 3}));
}

TEST_F(SortingHelpersTest, RenderLayerSortingOnUiMakesAndRemovesTheCanvas) {
    Node* panel = Widget("Panel", {360, 640});
    auto* sorting = panel->AddComponent<RenderLayerSorting>();
    sorting->depth = 4;
    StepFrames(1);
    ASSERT_NE(panel->GetComponent<ui::Canvas>(), nullptr);
    // No layer name is set here, so this helper starts on "Default", whereas UIDepth in the same
    // situation uses "UI".
    EXPECT_EQ(panel->GetComponent<ui::Canvas>()->SortingLayer(), SortingLayers::IdOf("Default"));
    EXPECT_EQ(panel->GetComponent<ui::Canvas>()->SortingOrder(), 4);
    sorting->RemoveUICanvas();
    StepFrames(1);
    EXPECT_EQ(panel->GetComponent<ui::Canvas>(), nullptr);
    EXPECT_EQ(panel->GetComponent<ui::HitTester>(), nullptr);
}

TEST_F(SortingHelpersTest, UnknownSortingLayerFallsBackToTheFirstWithAWarning) {
    // An unknown name still returns a usable id, 0, and the log names the layer that was asked
    // for.
    EXPECT_EQ(SortingLayers::IdOf("Nowhere"), 0);
    EXPECT_TRUE(log_->ContainsSubstring("Nowhere"));
}

TEST_F(SortingHelpersTest, ListenerGetAddsOnce) {
    Node* node = Widget("Side", {100, 100});
    // Get returns the existing listener when there is one, so handlers added by different callers
    // gather on a single component.
    UIEventListener* first = UIEventListener::Get(node);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UIEventListener::Get(node), first);
    EXPECT_EQ(node->GetComponents<UIEventListener>().size(), 1u);
}

TEST_F(SortingHelpersTest, ListenerRaisesDownUpAndClickWithItsNode) {
    Node* node = Widget("Side", {100, 100});
    auto* listener = UIEventListener::Get(node);
    std::vector<std::string> seen;
    // Builds a handler that records its label only if the event carries the expected node; any
    // other node is recorded as "other" and fails the comparison.
    auto note = [&](const char* what) {
        return Delegate<void(Node*)>([&seen, what, node](Node* n) { seen.push_back(n == node ? what : "other"); });
    };
    listener->onDown.AddListener(note("down"));
    listener->onUp.AddListener(note("up"));
    // The delegate is kept in a variable because removing it later requires passing the same one
    // again.
    auto click = note("click");
    listener->onClick.AddListener(click);

    // The tap is only injected here; stepping a frame delivers it, as down, up and click in that
    // order.
    ui::PointerInput::InjectTap({100, 100});
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));

    listener->onClick.RemoveListener(click);
    // Only the click handler was removed, so a second tap must still raise down and up.
    seen.clear();
    ui::PointerInput::InjectTap({100, 100});
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));

    seen.clear();
    ui::PointerInput::InjectTap({600, 1000});  // elsewhere
    StepFrames(1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SortingHelpersTest, ListenerControlHelpersAddAButtonButNoOtherControl) {
    Node* node = Widget("Side", {100, 100});
    auto* listener = UIEventListener::Get(node);
    int clicks = 0, slides = 0, toggles = 0;
    Delegate<void()> onClick([&] { ++clicks; });
    Delegate<void(float)> onSlide([&](float) { ++slides; });
    Delegate<void(bool)> onToggle([&](bool) { ++toggles; });

    listener->AddSliderOnValueChanged(onSlide);  // no slider: nothing
    EXPECT_EQ(node->GetComponent<ui::Slider>(), nullptr);
    // A button is created on demand, while the slider call above left the node without a slider.
    listener->AddButtonListener(onClick);
    ASSERT_NE(node->GetComponent<ui::Button>(), nullptr);
    ui::PointerInput::InjectTap({100, 100});
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    listener->RemoveButtonListener(onClick);
    ui::PointerInput::InjectTap({100, 100});
    StepFrames(1);
    EXPECT_EQ(clicks, 1);

    // The toggle has to be added by hand before listening to it. Setting it to the opposite of its
    // current state guarantees a real change, whatever state it starts in.
    auto* toggle = node->AddComponent<ui::Toggle>();
    listener->AddToggleOnValueChanged(onToggle);
    toggle->SetOn(!toggle->IsOn());
    EXPECT_EQ(toggles, 1);
    listener->RemoveToggleOnValueChanged(onToggle);
    toggle->SetOn(!toggle->IsOn());
    EXPECT_EQ(toggles, 1);
    // The slide handler was never attached to anything, so its counter must still be 0.
    EXPECT_EQ(slides, 0);
}

TEST_F(SortingHelpersTest, AnimEndRunsTheActionsThatAreSet) {
    auto* relay = Node::Create("Icon")->AddComponent<AnimEnd>();
    int shakes = 0;
    // Each slot holds an optional action, and calling an empty slot must do nothing rather than
    // fail.
    relay->Action0 = [&] { ++shakes; };
    relay->Act0();
    relay->Act1();  // unset: nothing
    EXPECT_EQ(shakes, 1);
}

}  // namespace
