#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/ScrollView.h"

class PageIndicator;

class IPageScrollView {
public:
    virtual ~IPageScrollView() = default;
    virtual void ShowPage(int index) = 0;
};

// A scroll view whose content children are whole pages: a release glides to a page, a quick flick
// turns one page.
class PageScrollView : public engine::ui::ScrollView, public IPageScrollView {
public:
    // How long (real seconds) and how far (pixels along the scroll axis) a drag may be to count as a flick.
    static constexpr float kFlickSeconds = 0.2f;
    static constexpr float kFlickPixels = 50;

    engine::Ref<PageIndicator> pageIndicator;
    float pageDamp = 0.2f;
    bool dragEnableOutSide = true;
    bool autoInit = true;
    engine::Event<> onScrollOver;
    engine::Event<int> onPageChange;

    int totalPage() const { return m_totalPage; }
    int currentPage() const { return m_currentPage; }

    // Counts the pages and puts the content on the current page (the first one the first time).
    PageScrollView* Init();
    void GotoPage(int pageIndex, bool anim);
    void NextPage();
    void PrevPage();
    bool HasNextPage() const { return m_currentPage < m_totalPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }
    void ShowPage(int index) override;

    bool IsGliding() const { return _enableUpdate; }
    bool IsPageDragging() const { return m_drag; }

    void OnBeginDrag(engine::ui::PointerData& data) override;
    void OnDrag(engine::ui::PointerData& data) override;
    void OnEndDrag(engine::ui::PointerData& data) override;
    void OnScroll(engine::ui::PointerData& data) override;
    void OnLayout(engine::ui::LayoutPhase phase) override;
    // Not subscribed: callers that track the pointer may hand these on.
    void OnPointerUp(engine::ui::PointerData& data);
    void OnPointerExit(engine::ui::PointerData& data);

protected:
    void OnLateUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    friend void RegisterScrollViews();

    int Axis() const { return Horizontal() ? 0 : 1; }
    bool TakesHits() const;
    engine::Vec2 PagePosition(int index) const;
    void PlaceAtEnd();

    float m_dragTime = 0;
    bool m_drag = false;
    engine::Vec2 m_end;
    int m_totalPage = -1;
    int m_currentPage = 0;
    bool _enableUpdate = false;
    std::optional<engine::ui::PointerData> m_dragEventData;
    bool m_isIn = false;
};

// A row of dots under a paged view, the current page's dot selected.
class PageIndicator final : public engine::Component {
public:
    std::string defaultState;   // picture paths
    std::string selectedState;
    float space = 0;
    std::string material;

    // Makes count dots centred on the indicator, dropping the dots of an earlier build.
    void Build(int count);
    void ShowPage(int pageIndex);
    void SetPageScrollView(PageScrollView* view) { m_PageScrollView = view; }
    PageScrollView* GetPageScrollView() const { return m_PageScrollView.Get(); }
    int SelectedPage() const { return m_prevPage; }
    const std::vector<engine::Ref<engine::Node>>& Dots() const { return dots_; }

private:
    friend void RegisterScrollViews();

    float m_PageItemWidth = 0;
    float m_PageItemHeight = 0;
    int m_prevPage = 0;
    engine::Ref<PageScrollView> m_PageScrollView;
    std::vector<engine::Ref<engine::Node>> dots_;
};
