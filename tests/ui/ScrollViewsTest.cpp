/*
 * Drives the scroll views, pagers and tabs with injected pointer input and compares where the
 * content comes to rest and which callbacks were made. The fixture supplies a canvas, hit testing
 * and pointer dispatch; MakeView builds an inactive view over a row or column of pages, which a
 * test configures and then activates. Input and gliding advance with StepFrames, so the number of
 * frames stepped decides both how fast a drag is and whether a glide has ended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Rect.h"
#include "support/EngineFixture.h"
#include "ui/CommonPageView.h"
#include "ui/CustomScrollView.h"
#include "ui/PageScrollView.h"
#include "ui/PageTabs.h"
#include "ui/ScrollRects.h"
#include "ui/TabPage.h"

using engine::Node;
using engine::Vec2;
using engine::ui::PointerInput;
using engine::ui::Rect;

namespace {

constexpr float kEps = 1e-3f;
// Serves both as the view's position from the canvas's lower left corner and as a pointer
// position, so the tests rely on one canvas unit being one pixel.
constexpr Vec2 kCentre{360, 640};
constexpr float kPage = 200;  // the viewport is kPage square, centred on the canvas

// A page that notes what its tab bar tells it.
class NotedPage final : public TabPage {
public:
    // Borrowed from the test and null until it is set; Note skips its entry while it is null. The
    // vector must outlive the page.
    std::vector<std::string>* seen = nullptr;
    void Init() override { Note("init"); }
    void OnFocus() override { Note("focus"); }
    void OnLostFocus() override { Note("lost"); }

private:
    void Note(const char* what) {
        // The page's index is appended, so the log reads like "focus2".
        if (seen) seen->push_back(what + std::to_string(index));
    }
};

class ScrollViewsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas_ = Node::Create("Canvas");
        canvas_->AddComponent<engine::ui::Canvas>();
        // The hit tester and the pointer events node let injected presses find the views; without
        // them the drags below would reach nothing.
        canvas_->AddComponent<engine::ui::HitTester>();
        Node::Create("Events")->AddComponent<engine::ui::PointerEvents>();
    }

    // Both anchors are the same point, so the size delta is the actual size and the position is
    // measured from that point of the parent.
    static Rect& Place(Node* node, Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 at) {
        Rect& r = Rect::Of(*node);
        r.SetAnchors(anchor, anchor);
        r.SetPivot(pivot);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(at);
        return r;
    }

    // A kPage square view at the canvas centre over pages side by side (or stacked), each page a picture
    // that takes the pointer. The view's node is built inactive so fields can be set first.
    template <class View>
    View* MakeView(int pages, bool horizontal = true, Node* parent = nullptr) {
        Node* node = Node::Create("View", parent ? parent : canvas_);
        node->SetActive(false);
        node->AddComponent<engine::ui::Image>();
        if (parent)
            Rect::Of(*node).Stretch();
        else
            Place(node, {0, 0}, {0.5f, 0.5f}, {kPage, kPage}, kCentre);
        auto* view = node->AddComponent<View>();
        Node* content = Node::Create("Content", node);
        float n = static_cast<float>(pages);
        // A row hangs by its left edge and a column by its top edge. Page i is therefore in view
        // at x = -200 * i in a row, and at y = +200 * i in a column.
        Rect& c = horizontal ? Place(content, {0, 0.5f}, {0, 0.5f}, {kPage * n, kPage}, {})
                             : Place(content, {0.5f, 1}, {0.5f, 1}, {kPage, kPage * n}, {});
        for (int i = 0; i < pages; ++i) {
            Node* page = Node::Create("page" + std::to_string(i), content);
            page->AddComponent<engine::ui::Image>();
            float at = kPage * static_cast<float>(i);
            if (horizontal)
                Place(page, {0, 0.5f}, {0, 0.5f}, {kPage, kPage}, {at, 0});
            else
                Place(page, {0.5f, 1}, {0.5f, 1}, {kPage, kPage}, {0, -at});
        }
        // The content is handed over while the node is still inactive; callers finish their own
        // fields and then activate it.
        view->SetContent(&c);
        view->SetHorizontal(horizontal);
        view->SetVertical(!horizontal);
        return view;
    }

    PageScrollView* MakePager(int pages) {
        auto* view = MakeView<PageScrollView>(pages);
        view->GetNode()->SetActive(true);
        StepFrames(1);  // the layout pass puts it on its first page
        return view;
    }

    // Presses, moves in equal steps one frame apart, releases in the frame after the last step.
    void Drag(Vec2 from, Vec2 to, int steps) {
        // The press gets a frame of its own, so it is handled before the first move. The steps set
        // the speed: 60 pixels in 3 steps is 20 a frame.
        PointerInput::InjectDown(from);
        StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            PointerInput::InjectMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            StepFrames(1);
        }
        PointerInput::InjectUp(to);
        StepFrames(1);
    }

    // Zero on the first page and 200 lower for each page further on.
    static float ContentX(engine::ui::ScrollView* view) { return view->Content()->AnchoredPosition().x; }

    Node* canvas_ = nullptr;
};

TEST_F(ScrollViewsTest, PagerFollowsTheDragAndStopsAtItsEdges) {
    PageScrollView* view = MakePager(3);
    // This is the index of the last page, not the number of pages.
    EXPECT_EQ(view->totalPage(), 2);
    EXPECT_EQ(view->Content()->Pivot(), (Vec2{0, 0.5f}));

    PointerInput::InjectDown(kCentre);
    StepFrames(1);
    for (int i = 1; i <= 6; ++i) {
        PointerInput::InjectMove(kCentre + Vec2{-10.0f * static_cast<float>(i), 0});
        StepFrames(1);
    }
    EXPECT_TRUE(view->IsPageDragging());
    EXPECT_NEAR(ContentX(view), -60, kEps);
    // Measured from the press, the drag would put the content at +150; it must stop at 0. The next
    // move asks for -600 and must stop at -400, the last page.
    PointerInput::InjectMove(kCentre + Vec2{150, 0});  // past the first page's left edge
    StepFrames(1);
    EXPECT_NEAR(ContentX(view), 0, kEps);
    PointerInput::InjectMove(kCentre + Vec2{-600, 0});  // past the last page's right edge
    StepFrames(1);
    EXPECT_NEAR(ContentX(view), -2 * kPage, kEps);
    StepFrames(12);  // held: too slow for a flick
    PointerInput::InjectUp(kCentre + Vec2{-600, 0});
    // The release comes 600 pixels from the press but after a rest of 12 frames, so it must not
    // count as a flick.
    StepFrames(120);
    // A slow drag turns no page, however far: the view glides back.
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_NEAR(ContentX(view), 0, kEps);
}

TEST_F(ScrollViewsTest, ReleaseTurnsAPageOnlyForAQuickLongFlick) {
    struct Case {
        const char* name;
        int startPage;
        float dx;   // pixels, + to the right
        int steps;  // frames of 1/60 s
        int page;
    };
    // A flick has to be both long and quick: 40 pixels in 2 frames is too short and 60 in 18
    // frames too slow, while 60 in 3 frames turns the page. Dragging left leads to the next page,
    // and the end pages have no neighbour to turn to.
    const Case cases[] = {
        {"short quick drag", 1, -40, 2, 1},
        {"long slow drag", 1, -60, 18, 1},
        {"quick flick left", 1, -60, 3, 2},
        {"quick flick right", 1, 60, 3, 0},
        {"flick left on the last page", 2, -60, 3, 2},
        {"flick right on the first page", 0, 60, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageScrollView* view = MakePager(3);
        // Jumps to the start page before the listeners are attached, so the jump is missing from
        // the recorded changes.
        view->GotoPage(c.startPage, false);
        std::vector<int> changes;
        int overs = 0;
        view->onPageChange.AddListener([&](int p) { changes.push_back(p); });
        view->onScrollOver.AddListener([&] { ++overs; });
        Drag(kCentre, kCentre + Vec2{c.dx, 0}, c.steps);
        StepFrames(90);
        EXPECT_EQ(view->currentPage(), c.page);
        EXPECT_NEAR(ContentX(view), -kPage * static_cast<float>(c.page), kEps);
        EXPECT_FALSE(view->IsGliding());
        EXPECT_EQ(changes, c.page == c.startPage ? std::vector<int>{} : std::vector<int>{c.page});
        // The end of scrolling is told once even when the view merely glides back to its old page,
        // whereas a page change is told only if the page differs.
        EXPECT_EQ(overs, 1);
        // The next case puts its view in the same place, so this one has to be gone before new
        // presses are sent.
        Node::Destroy(view->GetNode());
        StepFrames(1);
    }
}

TEST_F(ScrollViewsTest, VerticalPagerFlicksUpToTheNextPage) {
    auto* view = MakeView<PageScrollView>(3, false);
    view->GetNode()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(view->Content()->Pivot(), (Vec2{0.5f, 1}));
    // Upwards is positive, and the content of a column rises to show the next page, so the
    // expected y is +200.
    Drag(kCentre, kCentre + Vec2{0, 70}, 3);
    StepFrames(90);
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_NEAR(view->Content()->AnchoredPosition().y, kPage, kEps);
}

TEST_F(ScrollViewsTest, GotoPageGlidesOrJumpsAndTellsEachChangeOnce) {
    PageScrollView* view = MakePager(3);
    std::vector<int> changes;
    int overs = 0;
    view->onPageChange.AddListener([&](int p) { changes.push_back(p); });
    view->onScrollOver.AddListener([&] { ++overs; });

    // The repeated request names the page already being glided to; it must add neither a second
    // change nor a second end.
    view->GotoPage(2, true);
    view->GotoPage(2, true);
    StepFrames(1);
    float first = ContentX(view);
    // The first frame covers a fifth of 400 pixels, which leaves the content at -80.
    EXPECT_NEAR(first, -2 * kPage * 0.2f, kEps);  // a fifth of the way each frame
    StepFrames(60);
    EXPECT_NEAR(ContentX(view), -2 * kPage, kEps);
    EXPECT_EQ(overs, 1);

    view->GotoPage(0, false);
    EXPECT_NEAR(ContentX(view), 0, kEps);
    // Already on page 0, so this does nothing and NextPage leads to 1. With the earlier glide and
    // jump the changes are 2, 0, 1.
    view->PrevPage();  // none before the first
    view->NextPage();
    StepFrames(60);
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(view->currentPage(), 1);
}

TEST_F(ScrollViewsTest, IndicatorDotsAreCentredAndFollowThePage) {
    auto dot = std::make_shared<engine::Sprite>("dot", 40, 40, std::string());
    auto lit = std::make_shared<engine::Sprite>("lit", 40, 40, std::string());
    // The loader is shared by all images and refers to the two local sprites, so it is taken out
    // again at the end of the test.
    engine::ui::Image::SetSpriteLoader([&](const std::string& path) -> std::shared_ptr<engine::Sprite> {
        if (path == "dot") return dot;
        if (path == "lit") return lit;
        return nullptr;
    });
    Node* dots = Node::Create("Dots", canvas_);
    auto* indicator = dots->AddComponent<PageIndicator>();
    indicator->defaultState = "dot";
    indicator->selectedState = "lit";
    indicator->space = 10;
    auto* view = MakeView<PageScrollView>(3);
    // Linked before activation, because the dots are built once the pager lays itself out.
    view->pageIndicator = indicator;
    view->GetNode()->SetActive(true);
    StepFrames(1);

    ASSERT_EQ(indicator->Dots().size(), 3u);
    // Dots 40 wide with a gap of 10 are 50 apart. Three centred ones sit at -50, 0 and 50; two sit
    // at -25 and 25.
    const float xs[] = {-50, 0, 50};
    for (size_t i = 0; i < 3; ++i) {
        Node* d = indicator->Dots()[i].Get();
        EXPECT_EQ(d->Name(), "PageItem");
        EXPECT_EQ(d->Parent(), dots);
        EXPECT_NEAR(Rect::Of(*d).AnchoredPosition().x, xs[i], kEps);
        EXPECT_EQ(Rect::Of(*d).SizeDelta(), (Vec2{40, 40}));
    }
    // Looks the dot up again on each call, so it still reads the current row after a rebuild.
    auto sprite = [&](size_t i) { return indicator->Dots()[i]->GetComponent<engine::ui::Image>()->GetSprite(); };
    EXPECT_EQ(sprite(0), lit);
    view->GotoPage(2, false);
    EXPECT_EQ(sprite(0), dot);
    EXPECT_EQ(sprite(2), lit);

    // A later layout pass keeps the page and the one row of dots.
    Node* first = indicator->Dots()[0].Get();
    // Called directly in place of a layout pass. The same node at the front shows that the dots
    // were kept, not remade.
    view->Init();
    EXPECT_EQ(indicator->Dots()[0].Get(), first);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_NEAR(ContentX(view), -2 * kPage, kEps);
    EXPECT_EQ(indicator->Dots().size(), 3u);
    EXPECT_EQ(sprite(2), lit);

    indicator->Build(2);
    EXPECT_EQ(indicator->Dots().size(), 2u);
    EXPECT_NEAR(Rect::Of(*indicator->Dots()[1]).AnchoredPosition().x, 25, kEps);
    indicator->selectedState = "missing";
    indicator->Build(3);  // no picture: nothing is made or dropped
    EXPECT_EQ(indicator->Dots().size(), 2u);
    engine::ui::Image::SetSpriteLoader(nullptr);
}

TEST_F(ScrollViewsTest, LosingFocusEndsTheDragAndTheViewGlidesBack) {
    PageScrollView* view = MakePager(3);
    PointerInput::InjectDown(kCentre);
    StepFrames(1);
    PointerInput::InjectMove(kCentre + Vec2{-30, 0});
    StepFrames(1);
    PointerInput::InjectMove(kCentre + Vec2{-80, 0});
    StepFrames(1);
    ASSERT_TRUE(view->IsPageDragging());
    // The rest of 12 frames takes the speed out of the drag, so the forced end leads back to page
    // 0.
    StepFrames(12);  // held: the end is no flick
    GetEngine().SetApplicationFocused(false);
    EXPECT_FALSE(view->IsPageDragging());
    EXPECT_FALSE(view->IsDragging());
    // The pointer is still down as far as the input goes; these late events must not pick up the
    // ended drag.
    PointerInput::InjectMove(kCentre + Vec2{-150, 0});
    PointerInput::InjectUp(kCentre + Vec2{-150, 0});
    StepFrames(60);
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_NEAR(ContentX(view), 0, kEps);
}

TEST_F(ScrollViewsTest, CommonPageViewSpacesPagesAndTurnsOnePageAGlide) {
    auto* view = MakeView<engine::ui::ScrollView>(6);
    // With inertia off, the pager alone moves the content after a release.
    view->SetInertia(false);
    view->Content()->GetNode()->Child(5)->SetActive(false);  // five active pages
    // The content is cut to the five visible pages by hand; otherwise the hidden sixth would still
    // add to the scrolling range.
    Rect::Of(*view->Content()->GetNode()).SetSizeDelta({5 * kPage, kPage});
    auto* pager = view->GetNode()->AddComponent<CommonPageView>();
    pager->m_ScrollRect = view;
    view->GetNode()->SetActive(true);
    pager->InitPage();
    // Five pages leave four steps between them, so the normalized positions are 0.25 apart.
    EXPECT_EQ(pager->PageList(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    std::vector<int> changes;
    pager->OnPageChanged = [&](int p) { changes.push_back(p); };

    StepFrames(1);
    // Empties the log, so the exact list below holds just the two refusals.
    log_->Clear();
    // Valid pages are 0 to 4. Both calls fall just outside and must change neither the page nor
    // the listener's record.
    pager->TurnToPage(5, false);
    pager->TurnToPage(-1, true);
    EXPECT_EQ(log_->Texts(engine::LogLevel::Error), (std::vector<std::string>{"Page not exist!!!", "Page not exist!!!"}));
    EXPECT_EQ(pager->PageIndex(), 0);
    EXPECT_TRUE(changes.empty());

    pager->TurnToPage(4, false);
    float jumped = view->HorizontalNormalizedPosition();
    // Even without an animation the view does not land on page 4 at once: it starts from page 3,
    // at 0.75, and glides the last quarter.
    EXPECT_GE(jumped, 0.75f);
    EXPECT_LT(jumped, 0.8f);
    StepFrames(240);
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 1, 1e-2f);
    EXPECT_EQ(changes, (std::vector<int>{4}));

    pager->ScrollToStartPos();
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0, kEps);
    // Going back to the start moves the content without reporting a page change, so the count
    // stays at one.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ScrollViewsTest, CommonPageViewSnapsToTheNearestPageAndAQuickLastMoveCarriesOne) {
    struct Case {
        const char* name;
        float slow;  // pixels dragged to the left over ten frames
        float last;  // pixels more to the left in the release's own event
        int page;
    };
    // Five pages 200 apart: 800 hidden pixels, a page every 0.25.
    const Case cases[] = {
        {"short drag snaps back", 60, 0, 0},
        {"past half a page snaps on", 120, 0, 1},
        {"a quick last move carries one page", 60, 30, 1},
        {"the carry is at most one page", 60, 100, 2},
        {"a quick move back carries back", 200, -40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = MakeView<engine::ui::ScrollView>(5);
        view->SetInertia(false);
        auto* pager = view->GetNode()->AddComponent<CommonPageView>();
        pager->m_ScrollRect = view;
        view->GetNode()->SetActive(true);
        pager->InitPage();
        StepFrames(1);

        PointerInput::InjectDown(kCentre);
        StepFrames(1);
        for (int i = 1; i <= 10; ++i) {
            PointerInput::InjectMove(kCentre - Vec2{c.slow * static_cast<float>(i) / 10, 0});
            StepFrames(1);
        }
        // The release lies further along than the last move, and this difference is the quick last
        // movement the pager has to notice.
        PointerInput::InjectUp(kCentre - Vec2{c.slow + c.last, 0});
        StepFrames(240);
        EXPECT_EQ(pager->PageIndex(), c.page);
        EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.25f * static_cast<float>(c.page), 1e-2f);
        Node::Destroy(view->GetNode());
        StepFrames(1);
    }
}

TEST_F(ScrollViewsTest, NestedListTakesDragsAlongItAndHandsTheOthersToTheStrip) {
    struct Case {
        const char* name;
        Vec2 move;
        bool list;  // the list scrolls, else the strip
    };
    // The list takes a drag only when its vertical part is the larger. Equal parts go to the
    // strip.
    const Case cases[] = {
        {"mostly vertical", {-20, 60}, true},
        {"mostly horizontal", {-60, 20}, false},
        {"exactly diagonal", {-40, 40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* strip = MakeView<CustomScrollRect>(3);
        int begins = 0, ends = 0;
        strip->OnBeginDragListener = [&] { ++begins; };
        strip->OnEndDragListener = [&] { ++ends; };
        strip->GetNode()->SetActive(true);
        Node* page0 = strip->Content()->GetNode()->Child(0);
        // The list fills the strip's first page, so a press at the centre lands on the list in all
        // cases and the strip moves only if the list passes the drag on.
        auto* list = MakeView<HVScrollRect>(3, false, page0);
        // The link to the strip and the list's own direction are set before activation.
        list->parentScroll = strip;
        list->isVertical = true;
        int listEnds = 0;
        list->OnEndDragListener = [&] { ++listEnds; };
        list->GetNode()->SetActive(true);
        StepFrames(1);

        PointerInput::InjectDrag(kCentre, kCentre + c.move, 4);
        StepFrames(1);
        EXPECT_EQ(list->IsSelf(), c.list);
        float listY = list->Content()->AnchoredPosition().y;
        // The side that takes the drag follows its own axis alone: for {-20, 60} the list moves by
        // 60 and the strip stays at 0.
        EXPECT_NEAR(listY, c.list ? c.move.y : 0, kEps);
        EXPECT_NEAR(ContentX(strip), c.list ? 0 : c.move.x, kEps);
        EXPECT_EQ(begins, c.list ? 0 : 1);
        EXPECT_EQ(ends, c.list ? 0 : 1);
        // The list reports the end of the drag even when the strip did the scrolling.
        EXPECT_EQ(listEnds, 1);
        Node::Destroy(strip->GetNode());
        StepFrames(1);
    }
}

TEST_F(ScrollViewsTest, TabPressTurnsThePageAndHighlightsItsTab) {
    std::vector<std::string> seen;
    auto* view = MakeView<PageScrollView>(3);
    for (int i = 0; i < 3; ++i)
        view->Content()->GetNode()->Child(static_cast<size_t>(i))->AddComponent<NotedPage>()->seen = &seen;
    Node* bar = Node::Create("Tabs", canvas_);
    bar->SetActive(false);
    Place(bar, {0, 0}, {0.5f, 0.5f}, {300, 100}, {360, 200});
    for (int i = 0; i < 3; ++i) {
        Node* tab = Node::Create("tab" + std::to_string(i), bar);
        tab->AddComponent<engine::ui::Image>();
        tab->AddComponent<engine::ui::Button>();
        // The bar is 300 wide around x = 360, so it starts at 210 and the tabs are centred at 260,
        // 360 and 460. They lie below the view and do not cover it.
        Place(tab, {0, 0.5f}, {0.5f, 0.5f}, {100, 100}, {50 + 100.0f * static_cast<float>(i), 0});
        Node::Create("Highlight", tab);
    }
    auto* tabs = bar->AddComponent<PageTabs>();
    tabs->pageView = view;
    view->GetNode()->SetActive(true);
    bar->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"init0", "init1", "init2", "focus0"}));
    auto lit = [&] {
        std::vector<bool> on;
        // Reads the node's own flag, which is what marks the selected tab.
        for (Node* tab : tabs->Tabs()) on.push_back(tab->FindChild("Highlight")->ActiveSelf());
        return on;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false}));

    std::vector<int> changes;
    view->onPageChange.AddListener([&](int p) { changes.push_back(p); });
    // Drops the opening calls, so the log starts with the page change: the old page loses focus
    // before the new one gains it.
    seen.clear();
    PointerInput::InjectTap({460, 200});  // the third tab
    StepFrames(60);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_NEAR(ContentX(view), -2 * kPage, kEps);
    EXPECT_EQ(tabs->SelectedTab(), 2);
    EXPECT_EQ(lit(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(seen, (std::vector<std::string>{"lost0", "focus2"}));

    PointerInput::InjectTap({460, 200});  // the tab already shown
    StepFrames(1);
    Drag(kCentre, kCentre + Vec2{60, 0}, 3);  // a flick back a page moves the highlight too
    StepFrames(60);
    // The second tap on the same tab leaves no entry; the 2 comes from the first tap and the 1
    // from the flick.
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(seen, (std::vector<std::string>{"lost0", "focus2", "lost2", "focus1"}));
}

TEST_F(ScrollViewsTest, CustomScrollViewSpringsBackInsideItsCanvas) {
    Node* strip = Node::Create("Strip", canvas_);
    Rect::Of(*strip).SetSizeDelta({720, 2000});
    auto* spring = strip->AddComponent<CustomScrollView>();
    // The two offsets add up to the 200 taken off the canvas height below.
    spring->SetOffset(100, 100);
    StepFrames(1);
    ASSERT_NE(spring->FoundCanvas(), nullptr);
    // On a canvas 1280 high this is (1280 - 200) / 2 = 540. The strip then rests between 540 and
    // 2000 - 540 = 1460.
    float half = (Rect::Of(*canvas_).Height() - 200) / 2;
    EXPECT_NEAR(spring->GetContainerHeight(), 2 * half, kEps);

    struct Case {
        float y;
        bool released;
        float settles;
    };
    // There is a slack of 50 past either limit. A y of 0 springs up to 540 while 500 stays; once
    // released, 1600 returns to 1460 while 1500 stays. Resuming corrects the lower limit but not
    // the upper one.
    const Case cases[] = {
        {0, false, half},                 // sank below half - 50
        {half - 40, false, half - 40},    // within the slack
        {1600, false, 1600},              // resuming never pulls it down
        {1600, true, 2000 - half},        // released above its height - half + 50
        {2000 - half + 40, true, 2000 - half + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        // One strip serves all cases, because each starts by setting its own height.
        strip->SetLocalPosition({0, c.y, 0});
        if (c.released)
            spring->OnReleased();
        else
            spring->OnResume();
        // Leaves the spring time to settle; the positions that are within the slack must not drift
        // meanwhile.
        StepFrames(30);
        EXPECT_NEAR(strip->LocalPosition().y, c.settles, kEps);
    }
}

}  // namespace
