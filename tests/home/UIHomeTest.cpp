/*
 * Tests the home panel's three pages: which page a released swipe lands on, how tab presses and
 * flicks turn pages, and how focus passes between the panels embedded in them. The fixture boots
 * the shipped game and adds what pointer input needs, so that injected drags reach the page
 * scroll. Turning a page takes several frames, so tests step the frames on before they read the
 * page, the tab bar and the scroll position, which must agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerInput.h"
#include "home/HomeTab.h"
#include "home/HomeTabPage.h"
#include "home/UIHome.h"
#include "ui/PanelTestKit.h"

namespace {

using engine::Vec2;

class UIHomeTest : public paneltest::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The game is booted before the canvas is looked up, and the clock argument is fixed so
        // that runs are alike.
        BootShippedGame(1'700'000'000);
        // The test's UI root is bare: give its canvas pointer hits.
        engine::Node* canvas = root_->FindChild("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::HitTester>();
        // Without the event node and the hit tester above, injected pointer input would find no
        // target and Drag would do nothing.
        engine::Node::Create("Events")->AddComponent<engine::ui::PointerEvents>();
    }
    UIHome* Open() {
        auto* home = dynamic_cast<UIHome*>(Manager()->ShowUI(UIHome::kPath));
        StepFrames(30);  // the bar's start-up, the page scroll and its 0.3 s move
        return home;
    }
    // Gives -1 when no page is current, which no real index can equal.
    static int Current(const UIHome& home) { return home.curPage ? home.curPage->index : -1; }
    static std::vector<bool> Labels(const UIHome& home) {
        std::vector<bool> shown;
        for (const auto& t : home.homeTab->texts) shown.push_back(t && t->GetNode()->ActiveSelf());
        return shown;
    }
    // The selected tab stands at 45 and the others at 25; a missing button shows up as -1.
    static std::vector<float> TabHeights(const UIHome& home) {
        std::vector<float> y;
        for (const auto& b : home.homeTab->btns) y.push_back(b ? b->GetNode()->LocalPosition().y : -1);
        return y;
    }
    // Presses for one frame, moves in equal steps of one frame each, then releases. With 3 steps
    // the moves land at 1/3, 2/3 and the full way. The step count sets how long the swipe lasts,
    // so a small one makes it quick.
    void Drag(Vec2 from, Vec2 to, int steps) {
        engine::ui::PointerInput::InjectDown(from);
        StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            engine::ui::PointerInput::InjectMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            StepFrames(1);
        }
        engine::ui::PointerInput::InjectUp(to);
        StepFrames(1);
    }
    static Vec2 Middle() {
        return {static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2};
    }
};

TEST(UIHomeSwipe, AReleaseTurnsOnePageOnlyForAQuickLongEnoughMoveElseSnapsToTheNearest) {
    struct Case {
        const char* what;
        float begin, end, seconds;
        int selected, target;
    };
    // With three pages the scroll positions are 0, 0.5 and 1, so a page is 0.5 wide and a fifth of
    // it is 0.1. The middle between pages 1 and 2 is 0.75, where a tie goes to page 1. A quick
    // move from 0 to 0.1 stays, while one to 0.11 turns the page. Targets are held within 0 to 2.
    const Case cases[] = {
        {"slow, just short of the middle", 0.5f, 0.74f, 0.5f, 1, 1},
        {"slow, on the middle: the lower page", 0.5f, 0.75f, 0.5f, 1, 1},
        {"slow, past the middle", 0.5f, 0.76f, 0.5f, 1, 2},
        {"quick but exactly a fifth of a page", 0.0f, 0.1f, 0.1f, 0, 0},
        {"quick and further", 0.0f, 0.11f, 0.1f, 0, 1},
        {"quick back", 0.5f, 0.39f, 0.2f, 1, 0},
        {"quick beyond the last page", 1.0f, 1.2f, 0.1f, 2, 2},
        {"quick before the first page", 0.0f, -0.2f, 0.1f, 0, 0},
        {"a flick counts from the selected tab", 0.1f, 0.3f, 0.1f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UIHome::SwipeTarget(c.begin, c.end, c.seconds, c.selected, 3), c.target);
    }
}

TEST_F(UIHomeTest, OpensOnTheHomePageWithItsTabRaisedAndEachPagePanelEmbedded) {
    UIHome* home = Open();
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->pages.size(), 3u);
    EXPECT_EQ(Current(*home), 1);
    EXPECT_EQ(home->homeTab->SelectIndex, 1);
    EXPECT_EQ(Labels(*home), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(TabHeights(*home), (std::vector<float>{25, 45, 25}));
    // Position 0.5 is page 1 of three, in line with the current page and the selected tab.
    EXPECT_NEAR(home->scrollRect->HorizontalNormalizedPosition(), 0.5f, 1e-3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& page = home->pages[static_cast<size_t>(i)];
        ASSERT_TRUE(page && page->pageUI);
        EXPECT_EQ(page->pageUI->GetNode()->Parent(), page->GetNode());
        EXPECT_EQ(page->pageUI->GetNode()->Name(), HomeTabPage::kPages[i].panelName);
    }
    EXPECT_NE(home->GetNode()->Find("Scroll View/Viewport/Content/page1/UIHome2"), nullptr);
    EXPECT_TRUE(home->home2);

    BaseUI* first = home->pages[0]->pageUI.Get();
    // Init may run more than once: it must keep the panel it already has and not build a second
    // one.
    home->pages[0]->Init();
    EXPECT_EQ(home->pages[0]->pageUI.Get(), first) << "a second Init keeps the first page panel";
}

TEST_F(UIHomeTest, ATabPressOrAFlickTurnsThePageAndMovesTheHighlight) {
    UIHome* home = Open();
    ASSERT_NE(home, nullptr);

    home->homeTab->btns[0]->Invoke();
    StepFrames(30);
    EXPECT_EQ(Current(*home), 0);
    EXPECT_EQ(Labels(*home), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TabHeights(*home), (std::vector<float>{45, 25, 25}));
    EXPECT_NEAR(home->scrollRect->HorizontalNormalizedPosition(), 0.f, 1e-3);

    // A quick swipe to the left, from the shop: one page on, to the home page.
    const Vec2 from = Middle();
    const float quarter = static_cast<float>(engine::Screen::Width()) / 4;
    // Moving the finger left raises the scroll position, so the page index goes up, from 0 to 1.
    Drag(from, from - Vec2{quarter, 0}, 3);
    StepFrames(30);
    EXPECT_EQ(Current(*home), 1);
    EXPECT_EQ(home->homeTab->SelectIndex, 1);
    EXPECT_EQ(Labels(*home), (std::vector<bool>{false, true, false}));
    EXPECT_NEAR(home->scrollRect->HorizontalNormalizedPosition(), 0.5f, 1e-3);
}

TEST_F(UIHomeTest, FocusMovesBetweenThePagePanelsAndFollowsThePanelsOwnPause) {
    UIHome* home = Open();
    ASSERT_NE(home, nullptr);
    // Probes stand in for the shop and home page panels.
    auto probe = [](const char* name) {
        auto* node = engine::Node::Create(name);
        return node->AddComponent<paneltest::ProbePanel>();
    };
    auto* shop = probe("Shop");
    auto* page1 = probe("Home");
    StepFrames(1);  // their first start
    // From here on the pages pass their calls to the probes, whose journal records each one as
    // name and event.
    home->pages[0]->pageUI = engine::Ref<BaseUI>(shop);
    home->pages[1]->pageUI = engine::Ref<BaseUI>(page1);
    // Empties the journal of the probes' start-up entries, so the next comparison sees only what
    // SelectTab causes.
    TakeJournal();

    home->homeTab->SelectTab(0);
    StepFrames(2);
    // The page being left is paused before the new one gets its data and starts, so two pages
    // never hold the focus together.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Home.Pause", "Shop.SetData", "Shop.Start"}));

    // The panel's own pause and start reach the current page alone; the home probe stays silent.
    home->OnPause();
    home->OnStart();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Shop.Pause", "Shop.SetData", "Shop.Start"}));

    home->OnClose();
    // Closing, unlike pausing, also reaches the page that is not current, in page order.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Shop.Close", "Home.Close"}));
}

}  // namespace
