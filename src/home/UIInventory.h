#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/TableCells.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "home/GoodsPanels.h"
#include "ui/BaseUI.h"
#include "ui/ScrollRects.h"

// One goods of the inventory: its count, a mark for goods gained since the page last showed and a
// lock below the goods' unlock level.
class UIInventoryItem final : public engine::Component {
public:
    static inline const std::string kPath = "Prefab/UI/UIInventory/UIInventoryItem";
    static inline const std::string kLockTip = "Match3Submodule/Export/publicPanel/CustomMessage";

    engine::Ref<engine::ui::Image> Icon, lockIcon;
    engine::Ref<engine::ui::Label> count;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::Node> tips;
    engine::Ref<engine::ui::Label> num;
    int goodsId = 0;
    InventoryRows inventories;
    bool unlock = false;
    int unlockLevel = 0;

    void setData(int goodsId, InventoryRows inventories);
    void refreshUI();
    void OnClick();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

// The goods sold in coin packs, a tile per goods of the inventory table.
class UIInventory final : public BaseUI {
public:
    static inline const std::string kPath = "Prefab/UI/UIInventory/UIInventory";

    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::Node> contentCntainer;
    engine::Ref<engine::ui::Label> titleText;
    // Goods id -> its pack rows in file order; the groups in the order their goods first appear.
    nlohmann::ordered_map<int, InventoryRows> goodsCatalogue;
    std::vector<engine::Ref<UIInventoryItem>> inventoryItems;
    engine::Ref<HVScrollRect> hvScrollRect;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnStart() override;
    void OnPause() override {}
    void OnClose() override {}

    // The list's bottom edge sits this far up on the home screen's page, above the tab bar.
    static constexpr float kHomeTabBarHeight = 170;
    void SetScrollRectParent(CustomScrollRect* parentScrollRect);
    void OnCloseButton();

private:
    void RefreshTiles();
    std::set<int> loggedGoods_;
};
