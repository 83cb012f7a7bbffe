#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "home/HomeTab.h"
#include "home/HomeTabPage.h"
#include "home/PositionSetter.h"
#include "home/UIHome2.h"
#include "ui/BaseUI.h"
#include "ui/ScrollRects.h"

// The home screen panel: three full-screen pages side by side in a sideways pager (shop, home,
// goods), switched by the bottom tab bar or a swipe.
class UIHome final : public BaseUI {
public:
    static inline const std::string kPath = "Prefab/UI/UIHome";
    static inline const std::string kGainGoodsPanelPath = "Prefab/UI/UIGainGoodsPanel";
    static inline const std::string kRateUsPanelPath = "Match3Submodule/Export/publicPanel/RateUsPanel";
    // A flick is a release this soon after the press...
    static constexpr float kFlickSeconds = 0.2f;
    // ...that moved more than this share of one page.
    static constexpr float kFlickPageShare = 0.2f;

    float ScreenWidth = 0;
    float ScreenHeight = 0;
    int PageCount = 3;
    engine::Ref<engine::ui::Rect> root;
    engine::Ref<engine::ui::Rect> content;
    engine::Ref<CustomScrollRect> scrollRect;
    engine::Ref<PositionSetter> positionSetter;
    engine::Ref<HomeTab> homeTab;
    std::vector<engine::Ref<HomeTabPage>> pages;
    engine::Ref<HomeTabPage> curPage;
    engine::Ref<UIHome2> home2;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _beginNormalizedPosition = 0;
    float _beginTime = 0;

    // The scroll position of page i.
    static float PagePosition(int index, int pageCount);
    // Whether a release is quick and long enough to turn one page whatever the position.
    static bool IsFlick(float beginPosition, float position, float seconds, int pageCount);
    // The page a release turns to: one page on from the selected tab for a flick, else the page
    // nearest the position (the lower one on a tie).
    static int SwipeTarget(float beginPosition, float position, float seconds, int selectIndex, int pageCount);

    void ScrollToPage(int index);
    void OnSelectTab(int index);
    void OnBeginDrag();
    void OnEndDrag();

    // The entry sequence of every activation: with input blocked, the last level's stars and
    // daily-target count fly in, goods parked for the home screen are credited, the one-time
    // tutorial reward is queued and the rate-us panel may open; then the queued pop-ups are let go.
    engine::Routine QueueAction();
    // Whether an entry sequence is running.
    bool InEntrySequence() const { return !entrySequence_.Done(); }
    // Whether an entry sequence ran and has ended.
    bool EntrySettled() const { return entrySequence_.Valid() && entrySequence_.Done(); }

    void OnAwake() override;
    void OnStart() override;
    void OnPause() override;
    void OnClose() override;

protected:
    void OnDestroy() override;

private:
    engine::Routine PageScroll(int index);
    engine::RoutineHandle entrySequence_;
};

// Registers the home screen's panel, pager and tab bar components.
void RegisterHomeScreen();
