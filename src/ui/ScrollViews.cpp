/*
 * Makes the scroll and page components known to the engine under string names, each with the
 * fields that can be reached by name. The names are literals separate from the C++ members, so
 * renaming a member leaves its key unchanged, and a new field stays unknown to the registry until
 * it is listed here.
 */
#include "ui/ScrollViews.h"

#include "engine/ComponentRegistry.h"
#include "ui/CommonPageView.h"
#include "ui/CustomScrollView.h"
#include "ui/PageScrollView.h"
#include "ui/PageTabs.h"
#include "ui/ScrollRects.h"
#include "ui/TabPage.h"

void RegisterScrollViews() {
    using engine::assetPath;
    using engine::field;
    using engine::ui::ScrollView;
    ScrollView::RegisterType<PageScrollView>(
        "PageScrollView", field("pageIndicator", &PageScrollView::pageIndicator),
        field("pageDamp", &PageScrollView::pageDamp), field("dragEnableOutSide", &PageScrollView::dragEnableOutSide),
        field("autoInit", &PageScrollView::autoInit));
    engine::ComponentRegistry::Register<PageIndicator>(
        "PageIndicator", assetPath("defaultState", &PageIndicator::defaultState),
        assetPath("selectedState", &PageIndicator::selectedState), field("space", &PageIndicator::space),
        field("material", &PageIndicator::material), field("m_PageScrollView", &PageIndicator::m_PageScrollView));
    // No fields are listed: the class adds just three std::function listeners, which code has to
    // assign.
    ScrollView::RegisterType<CustomScrollRect>("CustomScrollRect");
    // isSelf is left out because it is drag state that OnBeginDrag rewrites.
    ScrollView::RegisterType<HVScrollRect>("HVScrollRect", field("parentScroll", &HVScrollRect::parentScroll),
                                          field("isVertical", &HVScrollRect::isVertical));
    engine::ComponentRegistry::Register<CommonPageView>(
        "CommonPageView", field("m_ScrollRect", &CommonPageView::m_ScrollRect),
        field("m_fFrontalResistance", &CommonPageView::m_fFrontalResistance),
        field("m_fSmoothing", &CommonPageView::m_fSmoothing));
    engine::ComponentRegistry::Register<CustomScrollView>("CustomScrollView");
    engine::ComponentRegistry::Register<PageTabs>("PageTabs", field("pageView", &PageTabs::pageView));
    engine::ComponentRegistry::Register<TabPage>("TabPage", field("index", &TabPage::index));
}
