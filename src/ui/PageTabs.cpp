/*
 * Links a row of buttons to a paged view by position: tab i stands for content child i. A press
 * goes through SelectTab to the view's GotoPage, and the view's onPageChange comes back to Show,
 * so drags and presses update the tabs by the same path. Listeners are attached from OnBegin
 * onwards and follow enabling and disabling after that.
 */
#include "ui/PageTabs.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "ui/TabPage.h"

std::vector<engine::Node*> PageTabs::Tabs() const {
    std::vector<engine::Node*> tabs;
    for (engine::Node* child : GetNode()->Children())
        if (child->GetComponent<engine::ui::Button>()) tabs.push_back(child);
    return tabs;
}

TabPage* PageTabs::PageAt(int page) const {
    PageScrollView* view = pageView.Get();
    engine::ui::Rect* content = view ? view->Content() : nullptr;
    if (!content || page < 0) return nullptr;
    engine::Node* node = content->GetNode()->Child(static_cast<size_t>(page));
    return node ? node->GetComponent<TabPage>() : nullptr;
}

void PageTabs::Wire(bool on) {
    // OnEnable and OnBegin can both ask for wiring; this keeps each listener from being added
    // twice.
    if (on == wired_) return;
    wired_ = on;
    auto tabs = Tabs();
    if (on) {
        pressed_.clear();
        for (size_t i = 0; i < tabs.size(); ++i) {
            int index = static_cast<int>(i);
            // The delegates are stored because removal needs the same one that was added, and a
            // new lambda would not match.
            pressed_.emplace_back([this, index] { SelectTab(index); });
            tabs[i]->GetComponent<engine::ui::Button>()->Clicked().AddListener(pressed_.back());
        }
        if (pageView) pageView->onPageChange.AddListener(engine::Bind(this, &PageTabs::OnPageChange));
    } else {
        for (size_t i = 0; i < tabs.size() && i < pressed_.size(); ++i)
            tabs[i]->GetComponent<engine::ui::Button>()->Clicked().RemoveListener(pressed_[i]);
        pressed_.clear();
        if (pageView) pageView->onPageChange.RemoveListener(engine::Bind(this, &PageTabs::OnPageChange));
    }
}

void PageTabs::OnEnable() {
    // The first wiring waits for the start, when the tabs and the view are in place.
    if (begun_) Wire(true);
}

void PageTabs::OnDisable() {
    Wire(false);
}

void PageTabs::OnBegin() {
    begun_ = true;
    Wire(true);
    int count = static_cast<int>(Tabs().size());
    for (int i = 0; i < count; ++i) {
        if (TabPage* page = PageAt(i)) {
            page->index = i;
            page->Init();
        }
    }
    // Runs after the pages' Init, so a page is initialised before its first OnFocus.
    Show(pageView ? pageView->currentPage() : 0);
}

void PageTabs::SelectTab(int index) {
    // GotoPage ignores the current page and would raise no event, so the tab is shown directly.
    if (!pageView || index == pageView->currentPage()) {
        Show(index);
        return;
    }
    pageView->GotoPage(index, true);  // its page change shows the tab
}

void PageTabs::OnPageChange(int page) {
    Show(page);
}

void PageTabs::Show(int page) {
    auto tabs = Tabs();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (engine::Node* mark = tabs[i]->FindChild("Highlight")) mark->SetActive(static_cast<int>(i) == page);
    // Highlights are refreshed even for an unchanged page, but focus callbacks run only on a real
    // change.
    if (page == selected_) return;
    if (TabPage* old = PageAt(selected_)) old->OnLostFocus();
    selected_ = page;
    if (TabPage* now = PageAt(page)) now->OnFocus();
}
