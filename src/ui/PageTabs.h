#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "ui/PageScrollView.h"

class TabPage;

// A tab bar over a paged view: each child with a button is the tab of the page of its order. A press
// turns the view to its page; whatever turns the page (a press, a drag) shows the tab's child
// "Highlight" on the current tab only and moves the focus between the pages' TabPage components.
class PageTabs final : public engine::Component {
public:
    engine::Ref<PageScrollView> pageView;

    int SelectedTab() const { return selected_; }
    void SelectTab(int index);
    // The tab nodes, in page order.
    std::vector<engine::Node*> Tabs() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBegin() override;

private:
    void OnPageChange(int page);
    void Show(int page);
    TabPage* PageAt(int page) const;
    void Wire(bool on);

    int selected_ = -1;
    bool wired_ = false;
    bool begun_ = false;
    std::vector<engine::Delegate<void()>> pressed_;
};
