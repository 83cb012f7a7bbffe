/*
 * Exercises the UI widgets by building small node trees, feeding them synthetic pointer input or
 * direct setter calls, and checking the resulting values, events, rect positions and meshes. The
 * fixture puts up one canvas with hit testing and one pointer event component; the tests hang
 * widgets under that canvas or instantiate a whole panel from JSON. Injected pointer events take
 * effect when frames are stepped, so a test injects first, steps next and asserts last.
 * Coordinates are canvas points with y pointing up on a 720x1280 area, which makes {360, 640} the
 * centre used throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Absolute tolerance for positions, sizes and normalized values. It absorbs float rounding in the
// layout arithmetic while still catching an error of a hundredth of a unit.
constexpr float kEps = 1e-3f;

// Compares each axis on its own with non-fatal checks, so one failure still reports the other
// axis. A failure is located inside this helper, which is why the loops that call it set a
// SCOPED_TRACE to tell which case was running.
void ExpectNear(Vec2 actual, Vec2 expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

// Colours the top two corners of every quad, as a vertical gradient does.
class TopTint final : public Component, public MeshModifier {
public:
    Color top{1, 0, 0, 1};
    void ModifyMesh(Mesh& mesh) override {
        // Relies on four vertices per quad, starting at q * 4: offset 0 is lower left and offset 2
        // is upper right, so 1 and 2 form the top edge. For the second quad that means vertices 5
        // and 6. The colour is replaced outright, alpha included, not multiplied.
        for (size_t q = 0; q < mesh.QuadCount(); ++q) {
            mesh.vertices[q * 4 + 1].color = top;
            mesh.vertices[q * 4 + 2].color = top;
        }
    }
};

// A scroll view that hands the drag on, as a nested list does.
class NotedScrollView final : public ScrollView {
public:
    // Order in which the overridden handlers ran. Each one notes itself before passing the event
    // to the base class, which still has to do the actual scrolling.
    std::vector<std::string> seen;
    void OnBeginDrag(PointerData& d) override {
        seen.push_back("begin");
        ScrollView::OnBeginDrag(d);
    }
    void OnEndDrag(PointerData& d) override {
        seen.push_back("end");
        ScrollView::OnEndDrag(d);
    }
};

// Sums the triangle areas in the xy plane and ignores z. Overlapping triangles count twice, so an
// expected area also shows that a fill has no doubled geometry.
float MeshArea(const Mesh& mesh) {
    float area = 0;
    // Writing the bound as i + 2 < size avoids an unsigned underflow on an empty index list, so an
    // empty mesh gives area 0.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
             c = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the absolute cross product of two edges. Taking the absolute value makes the
        // winding direction irrelevant; without it, triangles of opposite winding would cancel
        // out.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Common scene and helpers for the tests below. GoogleTest builds a new fixture object for each
// test, so widgets and listeners are set up from scratch in each body.
class WidgetsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs before any node is created, since the nodes and components below
        // belong to the engine it prepares.
        EngineTest::SetUp();
        root_ = Node::Create("Canvas");
        root_->AddComponent<Canvas>();
        root_->AddComponent<HitTester>();
        events_ = Node::Create("Events")->AddComponent<PointerEvents>();
    }

    // A node with an image, centred at a canvas point.
    template <class T>
    T* Widget(const std::string& name, Vec2 centre, Vec2 size, Node* parent = nullptr) {
        // With no parent given the widget hangs under the canvas. With a parent, the centre is
        // measured from the parent's lower-left corner, so {50, 50} inside a 100x100 toggle is its
        // middle.
        Node* n = Node::Create(name, parent ? parent : root_);
        n->AddComponent<Image>();
        Rect& r = Rect::Of(*n);
        // Both anchors sit on the parent's lower-left corner, so the size delta is the full size
        // and the anchored position is a plain offset from that corner. Stretched anchors would
        // add the parent's size to it.
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(centre);
        // The node already carries an Image, so asking for one returns that instance instead of
        // adding a second. Any other type is added beside the Image, which means a Label or Button
        // made here shares its node with one.
        if constexpr (std::is_same_v<T, Image>)
            return n->GetComponent<Image>();
        else
            return n->AddComponent<T>();
    }

    void Tap(Vec2 at) {
        // Injection just queues the press and release; the stepped frame delivers them. Handlers
        // have therefore run by the time this returns, and callers can assert straight away.
        PointerInput::InjectTap(at);
        StepFrames(1);
    }

    // A 200x200 viewport at the canvas centre over a content of the given size, top-left aligned.
    ScrollView* MakeScroll(Vec2 contentSize, ScrollMovement movement) {
        auto* view = Widget<ScrollView>("Scroll", {360, 640}, {200, 200});
        Rect& content = Rect::Of(*Node::Create("Content", view->GetNode()));
        // Anchor and pivot are both the top-left corner, so the anchored position is the content's
        // offset from the viewport's top left. {0, 0} is the unscrolled start, positive y has
        // scrolled down the content and negative x has scrolled right.
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        content.SetSizeDelta(contentSize);
        content.SetAnchoredPosition({0, 0});
        view->SetContent(&content);
        view->SetMovement(movement);
        return view;
    }

    Node* root_ = nullptr;
    // Kept so that a test can send a submit without going through the pointer.
    PointerEvents* events_ = nullptr;
};

TEST_F(WidgetsTest, ButtonClicksFromThePointerAndFromCode) {
    auto* button = Widget<Button>("Home", {360, 640}, {100, 100});
    int clicks = 0;
    // Held in a named Delegate because the same object is needed again to remove the listener; a
    // lambda passed inline would leave nothing to hand to RemoveListener.
    Delegate<void()> listener([&] { ++clicks; });
    button->Clicked().AddListener(listener);

    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    button->Invoke();
    EXPECT_EQ(clicks, 2);

    // A disabled button ignores the tap, so the count stays at 2. It is enabled again before the
    // listener is removed, otherwise the last check would pass for the wrong reason.
    button->SetInteractable(false);
    Tap({360, 640});
    EXPECT_EQ(clicks, 2);
    button->SetInteractable(true);

    button->Clicked().RemoveListener(listener);
    Tap({360, 640});
    EXPECT_EQ(clicks, 2);
}

// Checks three routes to a change: a setter, a tap and a silent setter. The first two notify and
// the third does not, yet the checkmark follows the state in all three.
TEST_F(WidgetsTest, ToggleTellsEveryChangeIncludingCodesButNotSilentOnes) {
    auto* toggle = Widget<Toggle>("Sound", {360, 640}, {100, 100});
    auto* check = Widget<Image>("Check", {50, 50}, {40, 40}, toggle->GetNode());
    toggle->SetCheckmark(check);
    std::vector<bool> heard;
    toggle->Changed().AddListener([&](bool on) { heard.push_back(on); });

    toggle->SetOn(true);
    toggle->SetOn(true);  // no change, nothing heard
    EXPECT_TRUE(check->Enabled());
    Tap({360, 640});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(check->Enabled());
    toggle->SetOnSilently(true);
    // Just two entries: true from the first SetOn and false from the tap. The repeated SetOn and
    // the silent one add nothing.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(check->Enabled());
}

// Turning one toggle on turns off the one that was on, and the group refuses to be left empty by a
// tap until switching off is allowed.
TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    Node* holder = Node::Create("Languages", root_);
    auto* group = holder->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // Centres fall at x = 160, 360 and 560 with a width of 100, so the toggles do not overlap
        // and a tap at 360 reaches index 1 alone.
        auto* t = Widget<Toggle>("Lang" + std::to_string(i), {160.0f + 200.0f * static_cast<float>(i), 640},
                                 {100, 100});
        t->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time the
        // listener runs; the shared log is captured by reference.
        t->Changed().AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetOn(true);
    Tap({360, 640});  // the second
    // The order matters: the old toggle reports off before the new one reports on, so a listener
    // that reacts to "+" has already heard the matching "-".
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_EQ(group->OnToggles(), (std::vector<Toggle*>{toggles[1]}));

    Tap({360, 640});  // the one that is on stays on
    EXPECT_TRUE(toggles[1]->IsOn());
    group->SetAllowSwitchOff(true);
    Tap({360, 640});
    EXPECT_FALSE(group->AnyOn());
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto* slider = Widget<Slider>("Volume", {360, 640}, {400, 40});
    Rect& fill = Rect::Of(*Node::Create("Fill", slider->GetNode()));
    slider->SetFillRect(&fill);
    std::vector<float> heard;
    slider->Changed().AddListener([&](float v) { heard.push_back(v); });
    // The listener is attached before the range is set, so the exact list checked below also shows
    // that moving to 0..10 with the value at 0 notifies nobody.
    slider->SetRange(0, 10);

    struct Case {
        float set;
        bool whole;
        float value;
    };
    // Covers a value within range, one below, one above and one rounded. The whole-number flag is
    // set before the value, so 6.6 becomes 7; setting the flag while the value is 10 changes
    // nothing and adds no event.
    for (Case c : {Case{4.25f, false, 4.25f}, Case{-3, false, 0}, Case{12, false, 10}, Case{6.6f, true, 7}}) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
    }
    EXPECT_EQ(heard, (std::vector<float>{4.25f, 0, 10, 7}));

    slider->SetWholeNumbers(false);
    // The slider is 400 wide and centred on 360, so it spans 160 to 560. A press at 260 gives (260
    // - 160) / 400 = 0.25, or 2.5 in the range 0..10.
    PointerInput::InjectDown({260, 640});  // a quarter along
    StepFrames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    // At 460 the fraction is 300 / 400 = 0.75, hence 7.5. The 5 units of vertical drift have no
    // effect on a horizontal slider.
    PointerInput::InjectMove({460, 645});  // drags at once, no threshold
    PointerInput::InjectUp({460, 645});
    StepFrames(1);
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    // The fill is sized through its anchor, so its right edge sits at the normalized value and
    // keeps that proportion if the slider is resized.
    ExpectNear(fill.AnchorMax(), {0.75f, 1});
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.75f);
}

// Follows one edit from focus to end. The label and placeholder mirror the text, Changed fires per
// edit, and EditEnded fires when focus is lost or a submit arrives.
TEST_F(WidgetsTest, InputFieldEditsWithinItsLimitAndEndsTheEdit) {
    auto* field = Widget<InputField>("Name", {360, 640}, {300, 60});
    auto* label = Widget<Label>("Text", {150, 30}, {300, 60}, field->GetNode());
    Node* placeholder = Node::Create("Placeholder", field->GetNode());
    field->SetTextLabel(label);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field->Changed().AddListener([&](std::string s) { changes.push_back(s); });
    field->EditEnded().AddListener([&](std::string s) { ends.push_back(s); });

    field->Type("ignored");  // not focused
    EXPECT_TRUE(placeholder->ActiveSelf());
    Tap({360, 640});
    EXPECT_TRUE(field->IsFocused());
    // The limit counts characters, not bytes: "ë" takes two bytes in UTF-8 but uses one of the
    // five places. After these three, "abc" has room for two letters and the "c" is dropped.
    field->Type("Zoë");
    field->Type("abc");  // "Zoëab": five characters
    field->DeleteBack();
    EXPECT_EQ(field->Text(), "Zoëa");
    EXPECT_EQ(label->Text(), "Zoëa");
    EXPECT_FALSE(placeholder->ActiveSelf());
    // One entry per call that altered the text, each holding the whole new text. The unfocused
    // call left no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoëab", "Zoëa"}));

    Tap({50, 50});  // pressing elsewhere deselects it
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Zoëa"}));

    Tap({360, 640});
    // Submitting ends the second edit without a tap elsewhere, so the listener hears a second end
    // even though the text was not altered.
    events_->Submit();
    EXPECT_EQ(ends.size(), 2u);
}

// Checks the mapping in both directions, since the offset can be set through the view or directly
// on the content rect.
TEST_F(WidgetsTest, NormalizedPositionAndContentOffsetMapBothWays) {
    ScrollView* view = MakeScroll({600, 1000}, ScrollMovement::Clamped);
    Rect* content = view->Content();
    struct Case {
        Vec2 normalized;
        Vec2 anchored;  // content's top-left relative to the viewport's
    };
    // Hidden: 400 across, 800 down. 0,1 is the top-left start.
    const Case cases[] = {{{0, 1}, {0, 0}}, {{1, 0}, {-400, 800}}, {{0.25f, 0.5f}, {-100, 400}}};
    // The horizontal offset is -x * 400 and the vertical one is (1 - y) * 800. For {0.25, 0.5}
    // that gives -100 and 400.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normalized.x);
        view->SetNormalizedPosition(c.normalized);
        ExpectNear(content->AnchoredPosition(), c.anchored);
        // Moving the content back to the start makes the next read come from the rect itself; a
        // view that returned a remembered value would fail here.
        content->SetAnchoredPosition({0, 0});
        ExpectNear(view->NormalizedPosition(), {0, 1});
        content->SetAnchoredPosition(c.anchored);
        ExpectNear(view->NormalizedPosition(), c.normalized);
    }
    // The last case left the view at {0.25, 0.5}. Setting one axis moves x to -0.5 * 400 = -200
    // and must leave the vertical half untouched.
    view->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().x, -200, kEps);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5f, kEps);
}

TEST_F(WidgetsTest, ScrollViewTellsChangesOnceAFrameAndDrivesItsBar) {
    ScrollView* view = MakeScroll({200, 1000}, ScrollMovement::Clamped);
    view->SetHorizontal(false);
    auto* bar = Widget<ScrollBar>("Bar", {700, 640}, {20, 200});
    bar->SetDirection(ScrollBar::Direction::BottomToTop);
    view->SetVerticalBar(bar);
    std::vector<Vec2> heard;
    view->Changed().AddListener([&](Vec2 p) { heard.push_back(p); });
    // Lets the first frame settle and drops whatever it reported, so the count below covers just
    // the two changes made next.
    StepFrames(1);
    heard.clear();

    view->SetVerticalNormalizedPosition(0.5f);
    view->SetVerticalNormalizedPosition(0.25f);
    // Setters move the content at once but the event waits for the frame. Two changes in one frame
    // thus give one event carrying the final value, 0.25.
    EXPECT_TRUE(heard.empty());
    StepFrames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].y, 0.25f, kEps);
    EXPECT_NEAR(bar->Value(), 0.25f, kEps);
    // The handle shows the visible share of the content: 200 of 1000, or 0.2.
    EXPECT_NEAR(bar->HandleSize(), 0.2f, kEps);

    bar->SetValue(1);  // as the player dragging the bar
    // No frame is stepped here: the bar drives the view immediately, while the view's own Changed
    // event is deferred.
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, kEps);
}

TEST_F(WidgetsTest, DraggingMovesTheContentWithinItsBoundsAndInertiaCarriesOn) {
    ScrollView* view = MakeScroll({200, 1000}, ScrollMovement::Clamped);
    view->SetHorizontal(false);
    Rect* content = view->Content();

    // Drag up 100 pixels over several frames: the content follows.
    PointerInput::InjectDown({360, 600});
    StepFrames(1);
    // The moves are spread over separate frames so that the view has motion over time from which
    // to get a velocity. The x drift to 370 must not show, as horizontal scrolling is off.
    for (int i = 1; i <= 5; ++i) {
        PointerInput::InjectMove({370, 600 + 20.0f * static_cast<float>(i)});
        StepFrames(1);
    }
    EXPECT_TRUE(view->IsDragging());
    ExpectNear(content->AnchoredPosition(), {0, 100});
    PointerInput::InjectUp({370, 700});
    StepFrames(1);
    // Taken after the release frame, so any later growth comes from inertia and not from the
    // pointer.
    float released = content->AnchoredPosition().y;
    EXPECT_GT(view->Velocity().y, 0);
    StepFrames(30);
    EXPECT_GT(content->AnchoredPosition().y, released);
    // Enough frames for the velocity to decay. It has to reach exactly zero, not just become
    // small, or the equality check fails.
    StepFrames(600);
    EXPECT_EQ(view->Velocity(), (Vec2{}));

    // A drag down past the top edge stops at it.
    view->SetVerticalNormalizedPosition(0.9f);
    // At 0.9 the content sits at (1 - 0.9) * 800 = 80. Dragging down 300 would take it to -220,
    // and clamped movement holds it at 0. The pointer ends below the viewport, which does not
    // break off the drag.
    PointerInput::InjectDrag({360, 600}, {360, 300});
    StepFrames(1);
    ExpectNear(content->AnchoredPosition(), {0, 0});
}

TEST_F(WidgetsTest, ElasticViewSpringsBackAndScrollWheelMovesIt) {
    ScrollView* view = MakeScroll({200, 1000}, ScrollMovement::Elastic);
    view->SetHorizontal(false);
    // With inertia off, the return to the edge after release is due to the spring alone.
    view->SetInertia(false);
    Rect* content = view->Content();
    PointerInput::InjectDown({360, 600});
    PointerInput::InjectMove({360, 450});
    StepFrames(1);
    float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);     // past the top edge
    EXPECT_GT(pulled, -150);  // but it gives less than the pointer moved
    PointerInput::InjectUp({360, 450});
    StepFrames(30);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, kEps);

    // At the top edge again, a wheel delta of -40 moves the content up by 40, so the sign is
    // flipped and the distance is one to one.
    PointerInput::InjectScroll({360, 640}, {0, -40});
    StepFrames(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 40, kEps);
}

// A press that lands on a child button still becomes a drag of the enclosing view, through its
// overridden handlers, and the button's click is cancelled. A plain tap afterwards does click.
TEST_F(WidgetsTest, DerivedScrollViewGetsTheDragAndAButtonInsideGetsNoClick) {
    auto* view = Widget<NotedScrollView>("Pages", {360, 640}, {200, 200});
    Rect& content = Rect::Of(*Node::Create("Content", view->GetNode()));
    content.SetSizeDelta({600, 200});
    view->SetContent(&content);
    view->SetVertical(false);
    // The centre is relative to the content's lower-left corner. The content is 600 wide and
    // centred in the view, so it starts at x = 60 and the button lands at 360, right under the
    // press.
    auto* button = Widget<Button>("Item", {300, 100}, {100, 100}, content.GetNode());
    int clicks = 0;
    button->Clicked().AddListener([&] { ++clicks; });

    PointerInput::InjectDrag({360, 640}, {300, 640});
    StepFrames(1);
    EXPECT_EQ(view->seen, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content.AnchoredPosition().x, -60, kEps);
    // The drag carried the button 60 to the left, so its centre is now at 300 and the tap goes
    // there.
    Tap({300, 640});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, LabelLaysOutOneQuadPerCharacter) {
    struct Case {
        Alignment alignment;
        Vec2 firstLowerLeft;  // local, in a 200x100 rect centred on its pivot
    };
    // Font 20: glyphs 10 wide, lines 20 high; "ab\ncde".
    const Case cases[] = {
        {Alignment::TopLeft, {-100, 30}},
        {Alignment::Center, {-10, 0}},
        {Alignment::BottomRight, {80, -30}},  // each line aligns on its own
    };
    auto* label = Widget<Label>("Caption", {360, 640}, {200, 100});
    label->SetFontSize(20);
    // The first line is 20 wide and both lines are 40 high. Centred, the first glyph starts at x =
    // -20 / 2 = -10 and its line spans y from 0 to 20. At the bottom right it starts at 100 - 20 =
    // 80, with its base at -50 + 20 = -30.
    label->SetText("ab\ncde");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        label->SetAlignment(c.alignment);
        Mesh mesh = label->BuildMesh();
        // The line break yields no quad, so the six characters give five. The second line
        // therefore begins at quad 2, which is vertex 8.
        ASSERT_EQ(mesh.QuadCount(), 5u);
        ExpectNear(mesh.vertices[0].position.xy(), c.firstLowerLeft);
        ExpectNear(mesh.vertices[2].position.xy() - mesh.vertices[0].position.xy(), {10, 20});
        // Second line, first glyph: one line lower.
        EXPECT_NEAR(mesh.vertices[8].position.y, c.firstLowerLeft.y - 20, kEps);
    }
    Mesh mesh = label->BuildMesh();
    // Each quad is two triangles sharing the diagonal from 0 to 2, with indices offset by 4 for
    // the next quad. Modifiers and renderers that index by quad depend on this layout.
    EXPECT_EQ(std::vector<uint32_t>(mesh.indices.begin(), mesh.indices.begin() + 12),
              (std::vector<uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
}

TEST_F(WidgetsTest, MeshModifiersRewriteTheQuads) {
    auto* label = Widget<Label>("Title", {360, 640}, {200, 100});
    label->SetColor({1, 1, 1, 0.5f});
    label->SetText("Hi");
    auto* tint = label->GetNode()->AddComponent<TopTint>();
    // Modifiers run while the mesh is built, so the bottom vertices keep the label's
    // half-transparent white and the top ones take the tint's opaque red.
    Mesh mesh = label->BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    for (size_t q = 0; q < 2; ++q) {
        EXPECT_EQ(mesh.vertices[q * 4].color, (Color{1, 1, 1, 0.5f}));
        EXPECT_EQ(mesh.vertices[q * 4 + 1].color, (Color{1, 0, 0, 1}));
        EXPECT_EQ(mesh.vertices[q * 4 + 2].color, (Color{1, 0, 0, 1}));
        EXPECT_EQ(mesh.vertices[q * 4 + 3].color, (Color{1, 1, 1, 0.5f}));
    }
    // A disabled modifier is skipped on the next build, so vertex 1 returns to the label's own
    // colour.
    tint->SetEnabled(false);
    EXPECT_EQ(label->BuildMesh().vertices[1].color, (Color{1, 1, 1, 0.5f}));
}

TEST_F(WidgetsTest, LabelWrapsAtSpacesToItsWidth) {
    auto* label = Widget<Label>("Tip", {360, 640}, {100, 100});
    label->SetFontSize(20);  // ten glyphs a line
    label->SetWrap(true);
    label->SetText("tap two chips together");
    // "tap two chips" would need 13 places and "chips together" 14, so both break at the space,
    // which is dropped from the line.
    EXPECT_EQ(label->Lines(), (std::vector<std::string>{"tap two", "chips", "together"}));
    label->SetText("abcdefghijklmno");
    // A word with no space to break at is split at the width: 10 letters, then the remaining 5.
    EXPECT_EQ(label->Lines(), (std::vector<std::string>{"abcdefghij", "klmno"}));
}

TEST_F(WidgetsTest, ImageFillsPartOfItsRect) {
    auto* image = Widget<Image>("Progress", {360, 640}, {200, 100});
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float area;
        Vec2 lowerLeft;  // of the first quad
    };
    // The full rect is 200x100, area 20000. A quarter horizontally is 50x100 = 5000, from the left
    // edge for origin 0 and from x = 50 for origin 1. Vertical origin 1 keeps the upper half, so
    // it starts at y = 0. Radial fills begin at the centre vertex, and FillMethod::None ignores
    // the amount.
    const Case cases[] = {
        {FillMethod::None, 0, 0.3f, 20000, {-100, -50}},
        {FillMethod::Horizontal, 0, 0.25f, 5000, {-100, -50}},
        {FillMethod::Horizontal, 1, 0.25f, 5000, {50, -50}},
        {FillMethod::Vertical, 1, 0.5f, 10000, {-100, 0}},
        {FillMethod::Radial, 0, 0.25f, 5000, {0, 0}},
        {FillMethod::Radial, 2, 0.5f, 10000, {0, 0}},
        {FillMethod::Radial, 0, 1, 20000, {0, 0}},
        {FillMethod::Horizontal, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin * 10 + static_cast<int>(c.amount * 4));
        image->SetFill(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Mesh mesh = image->BuildMesh();
        EXPECT_NEAR(MeshArea(mesh), c.area, 0.5f);
        // A zero fill may yield no vertices at all, so the corner is checked only when there is
        // one.
        if (!mesh.vertices.empty()) ExpectNear(mesh.vertices[0].position.xy(), c.lowerLeft);
    }
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
}

TEST_F(WidgetsTest, ImageSpriteByPathNativeSizeAndWorldSize) {
    std::vector<std::string> asked;
    // Stands in for asset loading: it records each requested path and makes a 64x32 sprite without
    // touching any file.
    Image::SetSpriteLoader([&](const std::string& path) {
        asked.push_back(path);
        return std::make_shared<Sprite>(path, 64, 32, "");
    });
    auto* image = Widget<Image>("Dot", {360, 640}, {10, 10});
    image->SetSpritePath("Texture/Page/dot");
    ASSERT_NE(image->GetSprite(), nullptr);
    // A second read must not ask the loader again, which the single recorded path confirms.
    image->GetSprite();
    EXPECT_EQ(asked, (std::vector<std::string>{"Texture/Page/dot"}));
    image->SetNativeSize();
    ExpectNear(image->GetRect().Size(), {64, 32});
    // World size is pixels divided by pixels per unit: at 100 per unit, 64x32 gives 0.64 by 0.32.
    ExpectNear(image->SpriteWorldSize(), {0.64f, 0.32f});

    auto sharp = std::make_shared<Sprite>("Texture/Hd", 200, 100, "");
    // Native size scales by 100 / pixels per unit, so a 200x100 sprite at 200 per unit takes up
    // 100x50 on the canvas.
    sharp->SetPixelsPerUnit(200);
    image->SetSprite(sharp);
    EXPECT_EQ(image->SpritePath(), "Texture/Hd");
    image->SetNativeSize();
    ExpectNear(image->GetRect().Size(), {100, 50});
}

TEST_F(WidgetsTest, GroupAlphaAndMaterialAlphaFadeWhatIsDrawn) {
    Node* panel = Node::Create("Panel", root_);
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* inner = Node::Create("Inner", panel)->AddComponent<CanvasGroup>();
    auto* image = Widget<Image>("Mask", {0, 0}, {10, 10}, inner->GetNode());
    group->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    image->SetAlpha(0.8f);
    image->SetMaterialAlpha(0.5f);
    // The image's colour alpha, its material alpha and the alphas of both groups multiply: 0.8 *
    // 0.5 * 0.5 * 0.5 = 0.1.
    EXPECT_NEAR(image->VisibleAlpha(), 0.8f * 0.5f * 0.25f, 1e-6f);
    // Ignoring parents cuts the chain at the inner group. Its own 0.5 still applies and the outer
    // one drops out, which gives 0.2.
    inner->SetIgnoreParentGroups(true);
    EXPECT_NEAR(image->VisibleAlpha(), 0.8f * 0.5f * 0.5f, 1e-6f);
    // Out-of-range alpha is clamped on assignment, so 7 reads back as 1.
    group->SetAlpha(7);
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(WidgetsTest, TemplateBuildsAPanelOfWidgetsWithTheirFields) {
    // A panel covering plain values, enums given as numbers, vectors given as arrays, and
    // references to components on other nodes. The toggle's references name a node path and a
    // component type, and the checkmark's target is a child defined after the component that
    // refers to it.
    const char* json = R"({
      "name": "UISettings",
      "root": {
        "components": [
          {"type": "Canvas", "fields": {"sortingOrder": 3, "match": 1}},
          {"type": "HitTester"},
          {"type": "ToggleGroup", "fields": {"allowSwitchOff": true}},
          {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksPointer": true}}
        ],
        "children": [
          {"name": "Bg", "components": [
            {"type": "Rect", "fields": {"minAnchor": [0, 0], "maxAnchor": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "Image", "fields": {"color": [0, 0, 0, 0.6], "sprite": "Texture/Bg", "hitTarget": true}}
          ]},
          {"name": "Title", "components": [
            {"type": "Rect", "fields": {"minAnchor": [0.5, 1], "maxAnchor": [0.5, 1], "pivot": [0.5, 1],
                                        "anchoredPos": [0, -40], "sizeDelta": [400, 80]}},
            {"type": "Label", "fields": {"text": "Settings", "fontSize": 40, "alignment": 4}}
          ]},
          {"name": "Sound", "components": [
            {"type": "Rect", "fields": {"minAnchor": [0, 0], "maxAnchor": [0, 0], "anchoredPos": [360, 640],
                                        "sizeDelta": [120, 60]}},
            {"type": "Image"},
            {"type": "Toggle", "fields": {"on": true, "group": {"node": "", "type": "ToggleGroup"},
                                          "checkmark": {"node": "Sound/Check", "type": "Image"}}}
          ], "children": [
            {"name": "Check", "components": [{"type": "Image", "fields": {"fill": 1, "fillAmount": 0.5}}]}
          ]},
          {"name": "Close", "components": [
            {"type": "Rect", "fields": {"minAnchor": [1, 1], "maxAnchor": [1, 1], "anchoredPos": [-50, -50],
                                        "sizeDelta": [60, 60]}},
            {"type": "Image"},
            {"type": "Button", "fields": {"interactable": true}}
          ]}
        ]
      }
    })";
    std::string error;
    auto tpl = Template::Parse(json, "UISettings", error);
    // Fatal on purpose, because the code below dereferences the template; the parser's message is
    // printed on failure.
    ASSERT_NE(tpl, nullptr) << error;
    Node* panel = tpl->Instantiate();

    auto* canvas = panel->GetComponent<Canvas>();
    EXPECT_EQ(canvas->SortingOrder(), 3);
    EXPECT_FLOAT_EQ(canvas->Match(), 1);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    auto* bg = panel->Find("Bg")->GetComponent<Image>();
    EXPECT_EQ(bg->GetColor(), (Color{0, 0, 0, 0.6f}));
    EXPECT_EQ(bg->SpritePath(), "Texture/Bg");
    // Stretched anchors with a zero size delta make the background as large as the canvas.
    ExpectNear(bg->GetRect().Size(), {720, 1280});
    auto* title = panel->Find("Title")->GetComponent<Label>();
    EXPECT_EQ(title->Text(), "Settings");
    EXPECT_EQ(title->GetAlignment(), Alignment::Center);
    auto corners = title->GetRect().WorldCorners();
    // Corner 2 is the upper right. The top-centre anchor is {360, 1280}; the offset of -40 puts
    // the top edge at 1240, and half of the 400 width puts the right edge at 560.
    ExpectNear(corners[2].xy(), {560, 1240});
    auto* toggle = panel->Find("Sound")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->Group(), panel->GetComponent<ToggleGroup>());
    // References are resolved to the components of this instance, so the pointers must match those
    // found by path.
    EXPECT_EQ(toggle->Checkmark(), panel->Find("Sound/Check")->GetComponent<Image>());
    EXPECT_FLOAT_EQ(panel->Find("Sound/Check")->GetComponent<Image>()->FillAmount(), 0.5f);
    EXPECT_EQ(panel->Find("Sound/Check")->GetComponent<Image>()->Fill(), FillMethod::Horizontal);

    int closes = 0;
    panel->Find("Close")->GetComponent<Button>()->Clicked().AddListener([&] { ++closes; });
    // The button is anchored to the top-right corner: 720 - 50 = 670 and 1280 - 50 = 1230. The
    // background is a hit target too, but the later sibling gets the tap.
    Tap({670, 1230});
    EXPECT_EQ(closes, 1);
    Tap({360, 640});  // the toggle; its group allows switching off
    EXPECT_FALSE(toggle->IsOn());

    // Every widget type is registered by the engine.
    for (const char* type : {"Rect",           "Canvas",
                             "CanvasGroup",    "HitTester",
                             "PointerEvents",  "Image",
                             "Label",          "Button",
                             "Toggle",         "ToggleGroup",
                             "Slider",         "ScrollBar",
                             "InputField",     "ScrollView",
                             "VerticalLayout", "HorizontalLayout",
                             "GridLayout",     "ContentSizeFitter",
                             "LayoutElement",  "ClipRect"})
        EXPECT_NE(ComponentRegistry::Find(type), nullptr) << type;
}

// A type mismatch is caught while parsing, before any node exists. The whole template is refused,
// and the message names the field so that the author of the JSON can find it.
TEST_F(WidgetsTest, TemplateRefusesAFieldOfTheWrongKind) {
    std::string error;
    auto tpl = Template::Parse(
        R"({"root": {"components": [{"type": "Label", "fields": {"fontSize": "big"}}]}})", "Bad", error);
    EXPECT_EQ(tpl, nullptr);
    EXPECT_NE(error.find("fontSize"), std::string::npos) << error;
}

}  // namespace
