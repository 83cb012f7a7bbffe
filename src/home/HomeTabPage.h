#pragma once

#include <string>

#include "engine/Object.h"
#include "ui/BaseUI.h"
#include "ui/ScrollRects.h"
#include "ui/TabPage.h"

// A page of the home screen: holds its own instance of the page's panel and runs that panel's
// lifecycle as the page gains and loses the focus.
class HomeTabPage final : public TabPage {
public:
    struct PageRow {
        const char* tabLabel;
        const char* panelPath;
        const char* panelName;
    };
    static constexpr int kPageCount = 3;
    static constexpr PageRow kPages[kPageCount] = {
        {"shop", "Prefab/UI/Shop/UIShop", "UIShop"},
        {"home", "Prefab/UI/UIHome2/UIHome2", "UIHome2"},
        {"items", "Prefab/UI/UIInventory/UIInventory", "UIInventory"},
    };

    engine::Ref<BaseUI> pageUI;
    engine::Ref<CustomScrollRect> parentScrollRect;

    void Init() override;
    void OnFocus() override;
    void OnLostFocus() override;
    void OnClose() override;
    // Gives the page panel back to the resource cache.
    void onLogicDestroy();
};
