/*
 * Builds one tile per goods in the inventory table and keeps the tiles in step with the player's
 * profile. OnAwake groups the table's rows by goods and creates the tiles once; later showings
 * only refresh them. A click on a tile opens the goods' info panel with its pack rows, or shows
 * the level needed while it is locked. The same panel can also serve as a page of the home screen,
 * through SetScrollRectParent.
 */
#include "home/UIInventory.h"

#include <exception>
#include <set>
#include <utility>

#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "tables/Table.h"
#include "ui/UIManager.h"

using Framework::Tables::TableInventory;

namespace {

UserInfo* User() { return DataManager::Inst()->userInfo(); }

// Stored goods the goods table does not know have no tile; each is logged once per panel.
void LogUnknownStoredGoods(std::set<int>& logged) {
    // Without the table every stored goods would look unknown, so nothing is checked until both
    // the table and the profile are ready.
    if (!Table::Inited || !goodsui::ProfileReady()) return;
    auto* user = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    if (!user) return;
    for (const auto& [id, n] : user->GoodsCount())
        if (!logged.count(id) && !Framework::Tables::TableGoods::Get(id)) {
            logged.insert(id);
            engine::Log::Warning(engine::Format("UIInventory: the profile holds {0} of goods {1}, which the goods table does not know; skipped",
                                  n, id));
        }
}

}  // namespace

// ---- tile

void UIInventoryItem::OnCreate() {
    engine::Node* node = GetNode();
    Icon = ChildComponent<engine::ui::Image>(node, "Icon");
    lockIcon = ChildComponent<engine::ui::Image>(node, "Lock");
    count = ChildComponent<engine::ui::Label>(node, "Count");
    button = ChildComponent<engine::ui::Button>(node, "Image");
    tips = engine::Ref<engine::Node>(node->Find("tips"));
    num = ChildComponent<engine::ui::Label>(node, "tips/newCount");
    goodsui::Bind(button, {this, &UIInventoryItem::OnClick});
}

// Takes the same handler that OnCreate bound off the button again.
void UIInventoryItem::OnDestroy() { goodsui::Unbind(button, {this, &UIInventoryItem::OnClick}); }

void UIInventoryItem::setData(int id, InventoryRows rows) {
    goodsId = id;
    inventories = std::move(rows);
    auto row = goodsui::KnownGoods(goodsId, "UIInventoryItem");
    // Goods without a table row get level 0, so they are not held back by the player's level.
    unlockLevel = row ? row->UnlockLevel : 0;
    if (row && Icon && row->Icon) Icon->SetSpritePath(goodsui::IconPath(*row));
}

void UIInventoryItem::refreshUI() {
    UserInfo* user = User();
    goodsui::SetText(count, std::to_string(user->GetGoodsCount(goodsId)));
    // Looked up with find, so drawing a tile adds no entry to the profile's new-goods map.
    const auto& fresh = user->NewGoods();
    const auto it = fresh.find(goodsId);
    const bool mark = it != fresh.end() && it->second > 0;
    if (tips) tips->SetActive(mark);
    if (mark) goodsui::SetText(num, std::to_string(it->second));
    // With an unlock level of 12, a player at level 11 sees the lock and one at 12 does not.
    // OnClick goes by this stored value, so it changes only on a refresh.
    unlock = user->Level() >= unlockLevel;
    if (lockIcon) lockIcon->GetNode()->SetActive(!unlock);
}

void UIInventoryItem::OnClick() {
    UIManager* ui = UIManager::Inst();
    if (!ui) return;
    if (unlock) {
        // The tile's own pack rows go along, so the info panel gets exactly the group this tile
        // was built from.
        ui->ShowUI(UIModuleEnum::UIGoodsInfo, false, {goodsId, inventories});
        return;
    }
    ui->ShowCustomMessage(kLockTip, "Lv." + std::to_string(unlockLevel), GetNode(), 0, 69, 0);
}

// ---- inventory

void UIInventory::OnAwake() {
    engine::Node* root = GetNode();
    closeBtn = ChildComponent<engine::ui::Button>(root, "root/bg/TitleBg/Image/Button");
    contentCntainer = engine::Ref<engine::Node>(root->Find("root/bg/Image/Scroll View/Viewport/Content"));
    titleText = ChildComponent<engine::ui::Label>(root, "root/bg/TitleBg/Text");
    hvScrollRect = ChildComponent<HVScrollRect>(root, "root/bg/Image/Scroll View");
    goodsui::SetText(titleText, goodsui::Text("items"));
    goodsui::Bind(closeBtn, {this, &UIInventory::OnCloseButton});
    if (hvScrollRect) {
        hvScrollRect->isVertical = true;
        hvScrollRect->SetVertical(true);
        hvScrollRect->SetHorizontal(false);
    }

    // Tiles are made only in this method, so waking before the tables are loaded leaves the list
    // empty.
    if (!Table::Inited) return;
    try {
        for (const auto& row : TableInventory::GetAll())
            if (row) goodsCatalogue[row->GoodsId].push_back(row);
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::Format("UIInventory: the inventory table cannot be read: {0}", std::string(e.what())));
        // A failure halfway drops the groups already read, so that no tile is built with only some
        // of its packs.
        goodsCatalogue.clear();
    }
    for (const auto& [id, rows] : goodsCatalogue) {
        // Goods sold here but absent from the goods table get no tile.
        if (!goodsui::KnownGoods(id, "UIInventory")) continue;
        if (auto* tile = goodsui::TakeRow<UIInventoryItem>(UIInventoryItem::kPath, contentCntainer.Get())) {
            tile->setData(id, rows);
            inventoryItems.emplace_back(tile);
        }
    }
}

void UIInventory::RefreshTiles() {
    // Tiles read the profile directly, so they are left as they are until it is ready.
    if (!goodsui::ProfileReady()) return;
    LogUnknownStoredGoods(loggedGoods_);
    for (auto& tile : inventoryItems)
        if (tile) tile->refreshUI();
}

void UIInventory::SetData(const UIArgs&) { RefreshTiles(); }

void UIInventory::OnStart() {
    RefreshTiles();
    // Each new-goods mark is seen on one showing.
    if (goodsui::ProfileReady()) User()->NewGoods().clear();
}

void UIInventory::SetScrollRectParent(CustomScrollRect* parentScrollRect) {
    if (hvScrollRect) hvScrollRect->parentScroll = engine::Ref<engine::ui::ScrollView>(parentScrollRect);
    // As a page of the home screen a close would leave the page empty, and the tab bar covers the bottom.
    if (closeBtn) closeBtn->GetNode()->SetActive(false);
    if (hvScrollRect) {
        // The bottom edge belongs to the list's parent, so that is the rectangle raised. The
        // offset is set rather than added to, so a repeated call does not lift it further, and the
        // left edge stays put.
        engine::ui::Rect& list = engine::ui::Rect::Of(*hvScrollRect->GetNode()->Parent());
        list.SetOffsetMin({list.OffsetMin().x, kHomeTabBarHeight});
    }
}

void UIInventory::OnCloseButton() {
    if (UIManager* ui = UIManager::Inst()) ui->CloseUI(this);
}
