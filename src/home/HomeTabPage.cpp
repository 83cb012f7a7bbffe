/*
 * Hosts one panel inside a pager page. Init loads the prefab chosen by the page index and stores
 * it in pageUI. The focus and close calls are then passed on to that panel, and onLogicDestroy
 * recycles it. An empty pageUI turns all of these later calls into no-ops.
 */
#include "home/HomeTabPage.h"

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "engine/Node.h"
#include "engine/ui/Rect.h"
#include "home/UIInventory.h"
#include "home/UIShop.h"

void HomeTabPage::Init() {
    // A second Init keeps the existing panel instead of loading another.
    if (pageUI) return;
    if (index < 0 || index >= kPageCount) return;
    const PageRow& row = kPages[index];
    engine::Node* panelNode = Framework::Asset::Res::LoadResource<engine::Node>(row.panelPath, true);
    BaseUI* panel = panelNode ? panelNode->GetComponent<BaseUI>() : nullptr;
    if (!panel) {
        DebugUtil::LogWarning("HomeTabPage: the page panel {0} did not load", std::string(row.panelPath));
        // The node loaded but carries no BaseUI, so it is handed back here. pageUI stays empty,
        // which lets a later Init try again.
        if (panelNode) Framework::Asset::Res::Recycle(panelNode);
        return;
    }
    pageUI = engine::Ref<BaseUI>(panel);
    panel->m_TemplateName = row.panelName;
    panelNode->SetName(row.panelName);
    panelNode->SetParent(GetNode(), false);
    engine::ui::Rect& rect = engine::ui::Rect::Of(*panelNode);
    // Zero offsets put the panel's edges exactly on its anchors, so a panel with stretched anchors
    // fills the page.
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    // The shop and inventory lists hand their sideways drags to the pager.
    if (index == 0) {
        rect.SetAnchoredPosition({0, 0});
        panelNode->SetLocalScale({1, 1, 1});
        if (engine::Node* root = panelNode->FindChild("root")) root->SetLocalScale({1, 1, 1});
        if (auto* shop = dynamic_cast<UIShop*>(panel)) shop->SetScrollRectParent(parentScrollRect.Get());
    } else {
        panelNode->SetLocalScale({1, 1, 1});
        if (auto* inventory = dynamic_cast<UIInventory*>(panel); inventory && index == 2)
            inventory->SetScrollRectParent(parentScrollRect.Get());
    }
}

void HomeTabPage::OnFocus() {
    if (!pageUI) return;
    pageUI->SetData({});
    // The data is set before OnStart so that the panel starts with it. A panel whose _start is not
    // yet set gets only the data.
    if (pageUI->_start) pageUI->OnStart();
}

void HomeTabPage::OnLostFocus() {
    if (pageUI) pageUI->OnPause();
}

void HomeTabPage::OnClose() {
    if (pageUI) pageUI->OnClose();
}

void HomeTabPage::onLogicDestroy() {
    if (!pageUI) return;
    Framework::Asset::Res::Recycle(pageUI->GetNode());
    // Clearing the reference makes a second call return at the guard, so the panel is not recycled
    // twice.
    pageUI = {};
}
