/*
 * Checks where rects end up on the screen: anchors, pivots and offsets, the canvas scaler, the
 * layout groups, and when layouts run again. Rect values can be read straight after a setter,
 * while layout groups and fitters place their children in the next frame or on a forced rebuild,
 * so those tests step a frame before they look. Positions are mostly compared as screen corners.
 * The canvas is 720x1280 at scale 1 unless a test changes the screen, so design units and pixels
 * agree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Rect.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

// Lower-left and upper-right corners on the screen.
std::pair<Vec2, Vec2> ScreenBox(const Rect& r) {
    // Corners run from the lower left through the upper left, so index 2 is the upper right. For a
    // rect that is not rotated these two give the whole box.
    auto c = r.WorldCorners();
    return {c[0].xy(), c[2].xy()};
}

// Notes the phases it is told and what its node's first child looked like at post-layout.
class PhaseProbe final : public Component, public LayoutClient {
public:
    std::vector<LayoutPhase> phases;
    // The start value differs from the place the test expects, so a missing post-layout call shows
    // up.
    Vec2 childPositionAtPostLayout{-1, -1};

    void OnLayout(LayoutPhase phase) override {
        phases.push_back(phase);
        // Reads the child during the call itself, which tells whether the children are already
        // placed when this phase runs.
        if (phase == LayoutPhase::PostLayout && GetNode()->ChildCount() > 0)
            childPositionAtPostLayout = Rect::Of(*GetNode()->Child(0)).AnchoredPosition();
    }
};

class UiLayoutTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = Node::Create("Canvas");
        canvas_ = root_->AddComponent<Canvas>();
    }

    // The rect belongs to its node, so the reference ends with the node. A new rect is 100x100 in
    // the middle of its parent.
    Rect& Child(const std::string& name, Node* parent = nullptr) {
        return Rect::Of(*Node::Create(name, parent ? parent : root_));
    }

    Node* root_ = nullptr;
    Canvas* canvas_ = nullptr;
};

TEST_F(UiLayoutTest, AnchorsPivotAndOffsetsPlaceTheRectInTheDesignCanvas) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 lowerLeft, upperRight;
    };
    // The anchored position runs from the anchor to the pivot, and the size delta is added to the
    // anchored span. For the top-left case the upper edge is 1280 - 30 = 1250 and the lower one
    // 1250 - 100 = 1150. With margins, the width is 720 - 40 = 680, from 20 to 700.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615}, {410, 665}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 1150}, {220, 1250}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30}, {700, 1250}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 120}, {0, 10}, {720, 130}},
        {"right edge, pivot right",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {-10, 0},
         {100, 100},
         {610, 590},
         {710, 690}},
        {"stretched, pivot off-centre", {0, 0}, {1, 1}, {0, 0}, {5, 0}, {-10, 0}, {5, 0}, {715, 1280}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect& r = Child(c.name);
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchored);
        auto [lo, hi] = ScreenBox(r);
        ExpectNear(lo, c.lowerLeft);
        ExpectNear(hi, c.upperRight);
        // Size is in design units and equals the screen box only because the scale is 1 here.
        ExpectNear(r.Size(), hi - lo);
    }
}

TEST_F(UiLayoutTest, TheScalerMapsTheScreenToTheDesign) {
    struct Case {
        const char* name;
        int width, height;
        CanvasScaling scaling;
        float match, pixelScale;
        float factor;
        Vec2 size;
    };
    // Match 0 fits the width: 1080 / 720 = 1.5, leaving 2400 / 1.5 = 1600 units of height. Match 1
    // fits the height: 2400 / 1280 = 1.875. Between them the two factors are mixed by powers, so 2
    // and 1 at one half give the square root of 2, not 1.5. With constant pixel size the pixel
    // scale is the factor.
    const Case cases[] = {
        {"design screen", 720, 1280, CanvasScaling::FitDesign, 0, 1, 1, {720, 1280}},
        {"taller phone, width fitted", 1080, 2400, CanvasScaling::FitDesign, 0, 1, 1.5f, {720, 1600}},
        {"taller phone, height fitted", 1080, 2400, CanvasScaling::FitDesign, 1, 1, 1.875f, {576, 1280}},
        {"half and half",
         1440,
         1280,
         CanvasScaling::FitDesign,
         0.5f,
         1,
         1.41421356f,
         {1018.2338f, 905.0967f}},
        {"constant pixel size", 1080, 2400, CanvasScaling::ConstantPixelSize, 0, 2, 2, {540, 1200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetSize(c.width, c.height);
        // The rows share one canvas, so each sets all three values, even those its scaling mode
        // does not use.
        canvas_->SetScaling(c.scaling);
        canvas_->SetMatch(c.match);
        canvas_->SetPixelScale(c.pixelScale);
        EXPECT_NEAR(canvas_->ScaleFactor(), c.factor, 1e-4f);
        Vec2 size = canvas_->GetRect().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-2f);
        EXPECT_NEAR(size.y, c.size.y, 1e-2f);
        // The canvas covers the screen exactly.
        auto [lo, hi] = ScreenBox(canvas_->GetRect());
        EXPECT_NEAR(lo.x, 0, 1e-2f);
        EXPECT_NEAR(lo.y, 0, 1e-2f);
        EXPECT_NEAR(hi.x, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(hi.y, static_cast<float>(c.height), 1e-2f);
    }
}

TEST_F(UiLayoutTest, DesignUnitsScaleOnABiggerScreenAndPointsMapBothWays) {
    Rect& badge = Child("Badge");
    badge.SetAnchors({0, 1}, {0, 1});
    badge.SetPivot({0, 1});
    badge.SetSizeDelta({200, 100});
    badge.SetAnchoredPosition({20, -30});
    Rect& bar = Child("Bar");
    bar.Stretch();

    Screen::SetSize(1080, 2400);  // 1.5 screen pixels per design unit
    auto [lo, hi] = ScreenBox(badge);
    // The canvas is now 1600 units high. The badge spans 1470 to 1570 up and 20 to 220 across, and
    // times 1.5 that gives these pixels.
    ExpectNear(lo, {30, 2205});
    ExpectNear(hi, {330, 2355});
    ExpectNear(bar.Size(), {720, 1600});
    // The anchored position stays in design units whatever the screen size.
    ExpectNear(badge.AnchoredPosition(), {20, -30});

    Vec2 local = badge.ScreenToLocal({180, 2280});
    ExpectNear(local, {100, -50});  // the badge's centre, from its top-left pivot
    ExpectNear(badge.LocalToScreen(local), {180, 2280});
    EXPECT_TRUE(badge.ContainsScreenPoint({180, 2280}));
    // One pixel left of the badge, whose edge is at 30.
    EXPECT_FALSE(badge.ContainsScreenPoint({29, 2280}));
}

TEST_F(UiLayoutTest, OffsetsAndSizeDeltaAreTwoViewsOfOneRect) {
    struct Case {
        Vec2 pivot;
        Vec2 anchored;
    };
    // The box is the same in each row; only the anchored position depends on the pivot. With the
    // pivot in the middle it is the box's middle minus the canvas's, 350 - 360 = -10. With the
    // pivot at the top left it is (10, 1240 - 1280).
    for (Case c : {Case{{0.5f, 0.5f}, {-10, -10}}, Case{{0, 1}, {10, -40}}, Case{{1, 0}, {-30, 20}}}) {
        SCOPED_TRACE(c.pivot.x);
        Rect& r = Child("Panel");
        r.SetPivot(c.pivot);
        r.Stretch();
        r.SetOffsetMin({10, 20});
        r.SetOffsetMax({-30, -40});
        auto [lo, hi] = ScreenBox(r);
        ExpectNear(lo, {10, 20});
        ExpectNear(hi, {690, 1240});
        // The same offsets seen as a size: 680 - 720 = -40 and 1220 - 1280 = -60.
        ExpectNear(r.SizeDelta(), {-40, -60});
        ExpectNear(r.AnchoredPosition(), c.anchored);
        ExpectNear(r.OffsetMin(), {10, 20});
        ExpectNear(r.OffsetMax(), {-30, -40});
    }
}

TEST_F(UiLayoutTest, EdgeInsetsAndOneAxisStretch) {
    struct Case {
        const char* name;
        void (*apply)(Rect&);
        Vec2 lowerLeft, upperRight;
    };
    // An inset sets one axis and leaves the other at its default, 590 to 690 or 310 to 410. Insets
    // count inwards from the named edge: 15 from the right puts the right side at 705 and, with a
    // size of 100, the left side at 605.
    const Case cases[] = {
        {"left inset", [](Rect& r) { r.SetInsetFromParentEdge(Edge::Left, 15, 100); }, {15, 590}, {115, 690}},
        {"right inset",
         [](Rect& r) { r.SetInsetFromParentEdge(Edge::Right, 15, 100); },
         {605, 590},
         {705, 690}},
        {"top inset", [](Rect& r) { r.SetInsetFromParentEdge(Edge::Top, 40, 60); }, {310, 1180}, {410, 1240}},
        {"bottom inset", [](Rect& r) { r.SetInsetFromParentEdge(Edge::Bottom, 0, 60); }, {310, 0}, {410, 60}},
        {"stretch across", [](Rect& r) { r.StretchHorizontally(10, 30); }, {10, 590}, {690, 690}},
        {"stretch up", [](Rect& r) { r.StretchVertically(100, 200); }, {310, 100}, {410, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect& r = Child(c.name);  // 100x100 in the middle by default
        c.apply(r);
        auto [lo, hi] = ScreenBox(r);
        ExpectNear(lo, c.lowerLeft);
        ExpectNear(hi, c.upperRight);
    }
}

TEST_F(UiLayoutTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
    Rect& panel = Child("Panel");
    panel.SetSizeDelta({400, 300});
    Rect& close = Child("Close", panel.GetNode());
    close.SetAnchors({1, 1}, {1, 1});
    close.SetSizeDelta({40, 40});
    close.SetAnchoredPosition({-30, -30});
    // Two levels below the panel, so the resize has to pass through Close to reach it.
    Rect& inner = Child("Inner", close.GetNode());
    inner.Stretch();

    panel.SetSizeDelta({600, 500});
    // No frame is stepped: the new places can be read right after the resize.
    auto [lo, hi] = ScreenBox(inner);
    // The panel's upper-right corner is 300 and 250 from the screen's middle. Close is centred 30
    // inside it and is 40 wide, so its near edges are 10 inside the corner and its far edges 50.
    ExpectNear(hi, {360 + 300 - 10, 640 + 250 - 10});
    ExpectNear(lo, {360 + 300 - 50, 640 + 250 - 50});
    ExpectNear(close.AnchoredPosition(), {-30, -30});
}

// The frame sync passes over inactive nodes; a node shown again is placed at once, before any frame.
TEST_F(UiLayoutTest, ANodeShownAgainTakesItsPlaceInTheParentAsItIsNow) {
    Rect& panel = Child("Panel");
    panel.SetSizeDelta({400, 300});
    Rect& close = Child("Close", panel.GetNode());
    close.SetAnchors({1, 1}, {1, 1});
    close.SetAnchoredPosition({-30, -30});
    Rect& hidden = Child("Hidden", panel.GetNode());
    hidden.SetAnchors({0, 0}, {0, 0});
    hidden.SetAnchoredPosition({10, 20});
    // Places both children in the old panel first, so there are old positions that could wrongly
    // be kept.
    StepFrames(1);
    close.GetNode()->SetActive(false);
    hidden.GetNode()->SetActive(false);

    // Moves the panel without its rect. The children's local positions are relative to the panel,
    // so the 5 does not appear in them.
    panel.GetNode()->SetLocalPosition({5, 0, 0});
    panel.SetSizeDelta({600, 500});
    StepFrames(2);
    close.GetNode()->SetActive(true);
    hidden.GetNode()->SetActive(true);
    // The panel's corner is at (300, 250) from its middle, and the anchored (-30, -30) is added to
    // that.
    ExpectNear(close.GetNode()->LocalPosition().xy(), {270, 220});
    ExpectNear(hidden.GetNode()->LocalPosition().xy(), {-290, -230});
    // A node moved by hand changes its anchored position. The sync must not take the old place of
    // a node just shown for such a move, so the anchored values have to survive another frame.
    StepFrames(1);
    ExpectNear(close.AnchoredPosition(), {-30, -30});
    ExpectNear(hidden.AnchoredPosition(), {10, 20});
}

TEST_F(UiLayoutTest, MovingTheNodeDirectlyMovesTheAnchoredPosition) {
    Rect& star = Child("Star");
    star.SetAnchors({0, 0}, {0, 0});
    star.SetAnchoredPosition({100, 200});
    // The node sits at the anchor reference plus the anchored position, from the parent's pivot.
    ExpectNear(star.GetNode()->LocalPosition().xy(), {-260, -440});
    // 40 higher than before, so the anchored y grows from 200 to 240.
    star.GetNode()->SetLocalPosition({-260, -400, 0});  // as a tween moving local y does
    ExpectNear(star.AnchoredPosition(), {100, 240});
}

TEST_F(UiLayoutTest, CanvasLookupAndSortingIslands) {
    Rect& panel = Child("Panel");
    Node* island = Node::Create("Island", panel.GetNode());
    auto* nested = island->AddComponent<Canvas>();
    Rect& deep = Child("Deep", island);
    // The nearest canvas going up is found, and the root canvas is the topmost one. These differ
    // only below a nested canvas.
    EXPECT_EQ(panel.FindCanvas(), canvas_);
    EXPECT_EQ(deep.FindCanvas(), nested);
    EXPECT_EQ(deep.RootCanvas(), canvas_);
    EXPECT_FALSE(nested->IsRoot());
    // Without the override a nested canvas sorts as part of the one above it.
    EXPECT_EQ(nested->SortingCanvas(), canvas_);
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->SortingCanvas(), nested);
    // A nested canvas does not scale again but shares the root's factor.
    EXPECT_NEAR(nested->ScaleFactor(), canvas_->ScaleFactor(), 1e-6f);
    EXPECT_EQ(Rect::Of(*Node::Create("Loose")).FindCanvas(), nullptr);
}

TEST_F(UiLayoutTest, LinearLayoutsStackChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        bool vertical;
        Alignment alignment;
        bool stretch;
        std::vector<Vec2> lowerLefts;  // in the group's box, from its lower-left corner
        std::vector<Vec2> sizes;
        Vec2 preferred;  // from the children's current sizes
    };
    // Group 300x400, padding l10 r20 t30 b40, spacing 5; children 100x50, 60x80.
    const Case cases[] = {
        {"vertical top-left",
         true,
         Alignment::TopLeft,
         false,
         {{10, 320}, {10, 235}},
         {{100, 50}, {60, 80}},
         {130, 205}},
        {"vertical centred",
         true,
         Alignment::Center,
         false,
         {{95, 222.5f}, {115, 137.5f}},
         {{100, 50}, {60, 80}},
         {130, 205}},
        {"vertical stretched",
         true,
         Alignment::TopLeft,
         true,
         {{10, 320}, {10, 235}},
         {{270, 50}, {270, 80}},
         {300, 205}},
        {"horizontal top-left",
         false,
         Alignment::TopLeft,
         false,
         {{10, 320}, {115, 290}},
         {{100, 50}, {60, 80}},
         {195, 150}},
        {"horizontal bottom-right",
         false,
         Alignment::BottomRight,
         false,
         {{115, 40}, {220, 40}},
         {{100, 50}, {60, 80}},
         {195, 150}},
        {"horizontal stretched",
         false,
         Alignment::TopLeft,
         true,
         {{10, 40}, {115, 40}},
         {{100, 330}, {60, 330}},
         {195, 400}},
    };
    // The padding leaves a box from 10 to 280 across and 40 to 370 up. Stacked from the top, A's
    // lower edge is at 370 - 50 = 320 and B's at 320 - 5 - 80 = 235. Centred, the 135 high stack
    // starts at 205 + 67.5 = 272.5. The preferred height is 135 plus the padding of 70, which
    // makes 205.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rect& group = Child(c.name);
        // The group sits in the screen's lower-left corner, so screen corners are also places
        // within the group.
        group.SetAnchors({0, 0}, {0, 0});
        group.SetPivot({0, 0});
        group.SetSizeDelta({300, 400});
        group.SetAnchoredPosition({0, 0});
        // The cast gives both arms of the choice one type; the two layouts are otherwise set up
        // alike.
        LinearLayout* layout =
            c.vertical ? static_cast<LinearLayout*>(group.GetNode()->AddComponent<VerticalLayout>())
                       : group.GetNode()->AddComponent<HorizontalLayout>();
        layout->SetPadding({10, 20, 30, 40});
        layout->SetSpacing(5);
        layout->SetChildAlignment(c.alignment);
        // Stretching works across the stacking direction only: a column widens its children to
        // 270, a row raises them to 330.
        layout->SetStretchChildren(c.stretch);
        Rect& a = Child("A", group.GetNode());
        a.SetSizeDelta({100, 50});
        // Comes between A and B, so B would shift if an ignored child took up room or spacing. The
        // inactive child further down must not count either.
        Rect& skipped = Child("Skipped", group.GetNode());
        skipped.GetNode()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        Rect& b = Child("B", group.GetNode());
        b.SetSizeDelta({60, 80});
        Child("Hidden", group.GetNode()).GetNode()->SetActive(false);

        StepFrames(1);
        std::vector<Rect*> kids{&a, &b};
        for (size_t i = 0; i < kids.size(); ++i) {
            auto [lo, hi] = ScreenBox(*kids[i]);
            ExpectNear(lo, c.lowerLefts[i]);
            ExpectNear(hi - lo, c.sizes[i]);
        }
        // Read after the layout ran, so stretched children count with their new size: 270 + 30 =
        // 300.
        ExpectNear(layout->PreferredSize(), c.preferred);
        Node::Destroy(group.GetNode());
        StepFrames(1);
    }
}

TEST_F(UiLayoutTest, GridFillsRowsAndAFitterSizesTheContent) {
    Rect& content = Child("Content");
    content.SetAnchors({0, 1}, {0, 1});
    // With the pivot at the top, a growing content extends downwards and the first row stays in
    // place.
    content.SetPivot({0, 1});
    content.SetAnchoredPosition({0, 0});
    // The width fixes the number of columns; the height of 10 is only a start that the fitter
    // replaces.
    content.SetSizeDelta({340, 10});
    auto* grid = content.GetNode()->AddComponent<GridLayout>();
    grid->SetCellSize({100, 60});
    grid->SetSpacing({10, 20});
    grid->SetPadding({5, 5, 5, 5});
    auto* fitter = content.GetNode()->AddComponent<ContentSizeFitter>();
    fitter->SetVertical(FitMode::Preferred);
    std::vector<Rect*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&Child("Cell" + std::to_string(i), content.GetNode()));

    StepFrames(1);
    // (340 - 10 + 10) / 110 = 3 columns, 3 rows.
    EXPECT_NEAR(content.Height(), 5 + 60 * 3 + 20 * 2 + 5, kEps);
    struct Expect {
        int cell;
        Vec2 upperLeft;  // screen
    };
    // Steps are 110 across and 80 down from (5, 1275). Cell 2 starts at 5 + 220 = 225, and cell 3
    // begins the second row at 1275 - 80 = 1195.
    for (Expect e :
         {Expect{0, {5, 1275}}, Expect{2, {225, 1275}}, Expect{3, {5, 1195}}, Expect{6, {5, 1115}}}) {
        SCOPED_TRACE(e.cell);
        auto corners = cells[static_cast<size_t>(e.cell)]->WorldCorners();
        ExpectNear(corners[1].xy(), e.upperLeft);
        ExpectNear(cells[static_cast<size_t>(e.cell)]->Size(), {100, 60});
    }

    // A new cell relays the grid out on the next frame.
    cells.push_back(&Child("Cell7", content.GetNode()));
    cells.push_back(&Child("Cell8", content.GetNode()));
    cells.push_back(&Child("Cell9", content.GetNode()));
    StepFrames(1);
    // Ten cells in three columns need a fourth row, so the height goes from 230 to 310.
    EXPECT_NEAR(content.Height(), 5 + 60 * 4 + 20 * 3 + 5, kEps);
}

TEST_F(UiLayoutTest, FitterSizesALabelToItsText) {
    Rect& r = Child("Caption");
    auto* label = r.GetNode()->AddComponent<Label>();
    label->SetFontSize(20);
    label->SetText("Level 12\nWin!");
    auto* fitter = r.GetNode()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontal(FitMode::Preferred);
    fitter->SetVertical(FitMode::Preferred);
    StepFrames(1);
    // Each character is 10 wide at font size 20 here. The longer line, eight characters, sets the
    // width and the two lines set the height.
    ExpectNear(r.Size(), {8 * 10, 2 * 20});

    // Changing the text is enough to have the rect fitted again in the next frame; nothing is
    // marked by hand.
    label->SetText("Level 123");
    StepFrames(1);
    ExpectNear(r.Size(), {9 * 10, 20});
}

TEST_F(UiLayoutTest, RebuildRunsThePhasesInOrderAfterPlacingChildren) {
    Rect& list = Child("List");
    list.SetSizeDelta({200, 200});
    list.GetNode()->AddComponent<VerticalLayout>();
    auto* probe = list.GetNode()->AddComponent<PhaseProbe>();
    Rect& item = Child("Item", list.GetNode());
    item.SetSizeDelta({50, 50});

    // Drops whatever the setup may have noted, so only the forced rebuild is counted.
    probe->phases.clear();
    // Runs at once, without a frame.
    LayoutRebuilder::ForceRebuild(list);
    EXPECT_EQ(probe->phases, (std::vector<LayoutPhase>{LayoutPhase::Prelayout, LayoutPhase::Layout,
                                                       LayoutPhase::PostLayout}));
    // Top-left of the list, the item's pivot at its centre.
    ExpectNear(probe->childPositionAtPostLayout, {25, -25});

    // Marked twice in a frame, rebuilt once.
    probe->phases.clear();
    LayoutRebuilder::MarkForRebuild(list);
    // The item lies inside the list, so its mark leads to the same rebuild. Three phases mean one
    // pass; two passes would give six.
    LayoutRebuilder::MarkForRebuild(item);
    StepFrames(1);
    EXPECT_EQ(probe->phases.size(), 3u);
}

// A layout keeps its own box from frame to frame: it must still lay out again when anything that
// box hangs on changes, above it or beside it, and when a child changes.
TEST_F(UiLayoutTest, ALayoutFollowsEveryChangeOfItsBoxAndOfItsChildren) {
    // What a change may touch. The chain runs from the canvas through outer, inner and holder to
    // the group that holds A and B.
    struct Parts {
        Canvas* rootCanvas;
        Node* outer;  // no rect: the box of the canvas below ends there
        Canvas* inner;
        Rect* holder;
        Rect* a;
        // Lets a change run a frame between its steps, so that the layout settles before the step
        // under test.
        std::function<void()> frame;
    };
    struct Case {
        const char* name;
        std::function<void(Parts&)> change;
    };
    const Case cases[] = {
        {"parent resized", [](Parts& p) { p.holder->SetOffsetMax({-40, -60}); }},
        {"node without a rect moved out of the canvas above", [](Parts& p) { p.outer->SetParent(nullptr); }},
        {"canvas above disabled", [](Parts& p) { p.rootCanvas->SetEnabled(false); }},
        {"screen resized under the canvas at the top",
         [](Parts& p) {
             // Without its parent the inner canvas becomes the topmost one and takes its size from
             // the screen. The frame settles that first, so the screen change alone has to set off
             // the new layout.
             p.outer->SetParent(nullptr);
             p.frame();
             Screen::SetSize(480, 800);
         }},
        {"canvas on the way enabled after the screen changed",
         [](Parts& p) {
             p.outer->SetParent(nullptr);
             p.frame();
             // The screen changes while this canvas is off, so enabling it again has to bring the
             // new size down to the group.
             p.inner->SetEnabled(false);
             p.frame();
             Screen::SetSize(480, 800);
             p.frame();
             p.inner->SetEnabled(true);
         }},
        {"child resized", [](Parts& p) { p.a->SetSizeDelta({200, 50}); }},
        {"child hidden", [](Parts& p) { p.a->GetNode()->SetActive(false); }},
        {"child moved last", [](Parts& p) { p.a->GetNode()->SetAsLastSibling(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier rows change the screen and switch off the canvas, so both are put back before a
        // new tree is built.
        Screen::SetSize(720, 1280);
        canvas_->SetEnabled(true);
        Node* outer = Node::Create("Outer", root_);
        auto* inner = Node::Create("Inner", outer)->AddComponent<Canvas>();
        Rect& holder = Child("Holder", inner->GetNode());
        // Holder and group both stretch, so the group's own settings stay the same while its real
        // box changes with those above it.
        holder.Stretch();
        Rect& group = Child("Group", holder.GetNode());
        group.Stretch();
        // Centred children move whenever the box changes size; in a corner some changes might not
        // show.
        group.GetNode()->AddComponent<VerticalLayout>()->SetChildAlignment(Alignment::Center);
        Rect& a = Child("A", group.GetNode());
        a.SetSizeDelta({100, 50});
        Rect& b = Child("B", group.GetNode());
        b.SetSizeDelta({60, 80});
        Parts parts{canvas_, outer, inner, &holder, &a, [this] { StepFrames(1); }};
        // The layout must be at rest before the change, so that a move seen later comes from the
        // change.
        StepFrames(2);
        auto placed = [&] { return std::vector{ScreenBox(a), ScreenBox(b)}; };
        const auto before = placed();

        c.change(parts);
        StepFrames(1);
        const auto after = placed();
        // One frame is enough for the change to show in the children's places.
        EXPECT_NE(after, before);
        // A full rebuild must move nothing more: the layout that ran by itself has already reached
        // the final result.
        LayoutRebuilder::ForceRebuild(group);
        EXPECT_EQ(after, placed());

        // Destroys the whole branch, also in the rows where outer was taken out of the canvas and
        // would not go with it.
        Node::Destroy(outer);
        StepFrames(1);
    }
}

}  // namespace
