/*
 * Lays out the home pager, turns its pages and runs the sequence that plays on entering the home
 * screen. A tab press and a drag release both end in PageScroll, which moves the view and passes
 * the focus from the old page to the new one. OnAwake must come first, since it fills the page
 * list and home2, which the rest relies on. Routines and stored callbacks hold a Ref to the screen
 * and test it before use, because the screen may be destroyed while they wait.
 */
#include "home/UIHome.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/DebugUtil.h"
#include "data/ActivityInfo.h"
#include "home/PersonalStarRacePanels.h"
#include "data/ServerDataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "home/GameHelper.h"
#include "home/HomeWidgets.h"
#include "level/LevelHelper.h"
#include "tables/Table.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

// Spreads the pages evenly over 0 to 1: three pages sit at 0, 0.5 and 1. A single page sits at 0,
// which also avoids dividing by zero.
float UIHome::PagePosition(int index, int pageCount) {
    return pageCount > 1 ? static_cast<float>(index) / static_cast<float>(pageCount - 1) : 0.f;
}

bool UIHome::IsFlick(float beginPosition, float position, float seconds, int pageCount) {
    // With three pages one page is 0.5 of the scroll range, so a flick must move more than 0.1
    // within 0.2 seconds.
    const float pageShare = pageCount > 1 ? 1.f / static_cast<float>(pageCount - 1) : 1.f;
    return seconds <= kFlickSeconds && std::fabs(position - beginPosition) > pageShare * kFlickPageShare;
}

int UIHome::SwipeTarget(float beginPosition, float position, float seconds, int selectIndex, int pageCount) {
    if (pageCount < 1) return 0;
    if (IsFlick(beginPosition, position, seconds, pageCount)) {
        // A flick counts from the selected tab, not from the position: from page 1, a move from
        // 0.5 to 0.62 in 0.15 seconds gives page 2. The clamp keeps a flick past either end on the
        // end page.
        const int step = position > beginPosition ? 1 : -1;
        return std::clamp(selectIndex + step, 0, pageCount - 1);
    }
    // A slow drag goes to the nearest page: at 0.62 the distances are 0.62, 0.12 and 0.38, so page
    // 1 wins.
    int best = 0;
    float bestDistance = std::fabs(position - PagePosition(0, pageCount));
    for (int i = 1; i < pageCount; ++i) {
        const float distance = std::fabs(position - PagePosition(i, pageCount));
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void UIHome::OnAwake() {
    engine::Node* node = GetNode();
    _canvasGroup = engine::Ref<engine::ui::CanvasGroup>(node->GetComponent<engine::ui::CanvasGroup>());
    engine::Node* view = node->Find("Scroll View");
    engine::Node* contentNode = node->Find("Scroll View/Viewport/Content");
    if (!homeTab) homeTab = ChildComponent<HomeTab>(node, "bottom");
    if (homeTab) {
        engine::Ref<UIHome> self(this);
        homeTab->SelectCallback = [self](int index) {
            if (self) self->OnSelectTab(index);
        };
    }
    // Leaving here keeps the page list empty, so a later tab press only logs a warning in
    // PageScroll.
    if (!view || !contentNode) {
        DebugUtil::LogWarning("UIHome: the template has no \"Scroll View/Viewport/Content\"; no pages");
        return;
    }
    root = engine::Ref<engine::ui::Rect>(&engine::ui::Rect::Of(*view));
    content = engine::Ref<engine::ui::Rect>(&engine::ui::Rect::Of(*contentNode));
    scrollRect = engine::Ref<CustomScrollRect>(view->GetComponent<CustomScrollRect>());
    positionSetter = engine::Ref<PositionSetter>(view->GetComponent<PositionSetter>());
    if (!positionSetter) positionSetter = engine::Ref<PositionSetter>(view->AddComponent<PositionSetter>());

    engine::Vec2 canvas = engine::ui::Canvas::kDesignSize;
    int chainHeight = 0;
    if (UIManager* ui = UIManager::Inst()) {
        if (ui->UICanvas) canvas = ui->UICanvas->Size();
        chainHeight = ui->chainHeight;
    }
    ScreenWidth = canvas.x;
    ScreenHeight = canvas.y + static_cast<float>(chainHeight);
    // The content is as wide as all the pages together; each page below takes one screen width of
    // it.
    content->SetSizeDelta({ScreenWidth * static_cast<float>(PageCount), ScreenHeight});

    for (int i = 0; i < PageCount; ++i) {
        engine::Node* pageNode = contentNode->FindChild("page" + std::to_string(i));
        HomeTabPage* page = pageNode ? pageNode->GetComponent<HomeTabPage>() : nullptr;
        if (!page) {
            DebugUtil::LogWarning("UIHome: no page{0} in the template", i);
            // The empty entry keeps each page's place in the list equal to its number, which
            // PageScroll uses as the index.
            pages.emplace_back();
            continue;
        }
        page->index = i;
        page->parentScrollRect = scrollRect;
        page->Init();
        pages.emplace_back(page);
    }
    // A separate pass, so that a page node without a HomeTabPage component is still sized and
    // placed.
    for (int i = 0; i < PageCount; ++i) {
        engine::Node* pageNode = contentNode->FindChild("page" + std::to_string(i));
        if (!pageNode) continue;
        engine::ui::Rect& rect = engine::ui::Rect::Of(*pageNode);
        rect.SetSizeDelta({ScreenWidth, ScreenHeight});
        // Side by side whatever the canvas width the template was laid out for.
        rect.SetAnchoredPosition({ScreenWidth * static_cast<float>(i), rect.AnchoredPosition().y});
    }

    if (scrollRect) {
        scrollRect->SetHorizontal(true);
        scrollRect->SetVertical(false);
        engine::Ref<UIHome> self(this);
        scrollRect->OnBeginDragListener = [self] {
            if (self) self->OnBeginDrag();
        };
        scrollRect->OnEndDragListener = [self] {
            if (self) self->OnEndDrag();
        };
    }
    // Opens on the middle page. The focus arrives a frame later, so curPage is still null until
    // then.
    ScrollToPage(1);
    if (pages.size() > 1 && pages[1] && pages[1]->pageUI)
        home2 = engine::Ref<UIHome2>(dynamic_cast<UIHome2*>(pages[1]->pageUI.Get()));
}

void UIHome::ScrollToPage(int index) { StartRoutine(PageScroll(index)); }

void UIHome::OnSelectTab(int index) { ScrollToPage(index); }

engine::Routine UIHome::PageScroll(int index) {
    // The move happens a frame after the request, so callers must not expect curPage to have
    // changed when ScrollToPage returns.
    co_yield engine::WaitFrame{};
    if (index < 0 || index >= static_cast<int>(pages.size())) {
        DebugUtil::LogWarning("UIHome: no page {0}", index);
        co_return;
    }
    if (positionSetter) positionSetter->horizontalNormalizedPosition(PagePosition(index, PageCount));
    // The old page loses the focus before the new one gains it; choosing the current page again
    // runs both calls on it. A page missing from the template leaves curPage null.
    if (curPage) curPage->OnLostFocus();
    curPage = pages[static_cast<size_t>(index)];
    if (curPage) curPage->OnFocus();
}

void UIHome::OnBeginDrag() {
    _beginNormalizedPosition = scrollRect ? scrollRect->HorizontalNormalizedPosition() : 0.f;
    _beginTime = static_cast<float>(engine::Time::TimeSinceStart());
}

void UIHome::OnEndDrag() {
    if (!scrollRect) return;
    const float seconds = static_cast<float>(engine::Time::TimeSinceStart()) - _beginTime;
    const float position = scrollRect->HorizontalNormalizedPosition();
    if (!IsFlick(_beginNormalizedPosition, position, seconds, PageCount)) DebugUtil::Log("OnEndDrag");
    // Without a tab bar a flick counts from the middle page.
    const int selected = homeTab ? homeTab->SelectIndex : 1;
    const int target = SwipeTarget(_beginNormalizedPosition, position, seconds, selected, PageCount);
    // The tab bar, when there is one, is told of the target instead of the pager, because the next
    // flick counts from its SelectIndex.
    if (homeTab) homeTab->SelectTab(target);
    else ScrollToPage(target);
}

void UIHome::OnStart() {
    if (curPage) curPage->OnFocus();
    // A return while the sequence still runs leaves it to finish: a second one would count the
    // stars in flight twice.
    if (!InEntrySequence()) entrySequence_ = StartRoutine(QueueAction());
    if (ServerDataManager* server = ServerDataManager::Inst())
        if (ActivityInfo* activities = server->activityInfo()) activities->GetAllActivity();
}

// Runs the entry steps strictly one after another. Each wait is followed by a test of self, since
// members must not be touched once the screen is gone.
engine::Routine UIHome::QueueAction() {
    engine::Ref<UIHome> self(this);
    // Input and the start button stay off until the last lines; the only earlier exits are those
    // where the screen no longer exists.
    if (_canvasGroup) _canvasGroup->SetBlocksPointer(false);
    if (home2) home2->enableStart(false);
    const int level = DataManager::Inst()->userInfo()->Level();

    // The star count is tested here because PlayGetStarAnim would shake the chest and punch the
    // start button even for zero stars.
    if (home2 && LevelHelper::Inst()->LevelStar > 0) co_yield home2->PlayGetStarAnim();
    if (!self) co_return;
    if (home2) co_yield home2->PlayGetDailyTargetAnim();
    if (!self) co_return;
    co_yield GameHelper::AddHomeFlyGoodsCoroutinue();
    if (!self) co_return;

    StorageUserInfo* stored = StorageManager::Inst()->GetStorage<StorageUserInfo>();
    // The stored level is the highest one already rewarded, and it is raised before the push. With
    // 3 stored, a row for level 5 is queued and 5 is stored; the next entry at level 5 fails the
    // test.
    if (const auto row = Table::TutorialReward.Get(level); row && level > stored->TutorialRewardLevel()) {
        stored->TutorialRewardLevel(level);
        const UIArgs args{std::any(row->Rewards.value_or(Dic_int_int{})), std::any(std::string(kPath))};
        PopStackManager::Inst()->Push(kGainGoodsPanelPath, PopPriority::UIGainGoodsPanel, nullptr, args);
    }
    // Opens at exactly the configured level. The flag is set when the panel is offered, whatever
    // the player does with it, so a second entry at that level does not open it again.
    if (level == Table::GameConst.popRateUsLevel() && Table::GameConst.popRateUsPanel() == 1 &&
        !stored->HasGive5Star()) {
        if (UIManager* ui = UIManager::Inst()) ui->ShowUI(kRateUsPanelPath);
        stored->HasGive5Star(true);
    }

    co_yield engine::WaitSeconds{0.1f};
    if (!self) co_return;
    // One pop-up at a time: one already showing lets the next go itself when it closes.
    PopStackManager* pops = PopStackManager::Inst();
    if (!pops->CurPopUI) pops->Pop();
    if (home2) home2->enableStart(true);
    if (_canvasGroup) _canvasGroup->SetBlocksPointer(true);
}

void UIHome::OnPause() {
    if (curPage) curPage->OnLostFocus();
}

void UIHome::OnClose() {
    // Reaches every page, not just the focused one; missing pages are skipped.
    for (auto& page : pages)
        if (page) page->OnClose();
}

void UIHome::OnDestroy() {
    for (auto& page : pages)
        if (page) page->onLogicDestroy();
}

void RegisterHomeScreen() {
    RegisterPanel<UIHome>("UIHome");
    RegisterPanel<UIHome2>("UIHome2");
    RegisterHomeWidgets();
    RegisterPersonalStarRacePanels();
    engine::ComponentRegistry::Register<HomeTab>("HomeTab");
    // An index given by the template is replaced by the page's place in the pager when UIHome
    // wakes.
    engine::ComponentRegistry::Register<HomeTabPage>("HomeTabPage", engine::field("index", &TabPage::index));
    engine::ComponentRegistry::Register<PositionSetter>("PositionSetter");
}
