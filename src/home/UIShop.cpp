/*
 * Builds the store list and starts purchases from it. OnAwake turns each table row into a coin
 * card or a pack card, depending on whether the row has goods, and keeps the cards in products. A
 * card holds its row, draws itself from it in Refres and hands the same row to Purchaser when its
 * button is pressed. The card of the first-purchase offer is remembered separately, so that
 * OnPause can hide it once the profile says it was bought. SetData and SetScrollRectParent adapt
 * the look to a popup or a page of the home screen.
 */
#include "home/UIShop.h"

#include <exception>
#include <utility>

#include "data/Purchaser.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "tables/Table.h"
#include "ui/UIManager.h"

using Framework::Tables::TableStore;

namespace {

bool HasFirstPurchase() {
    // This test has to come first, because the next line uses the storage manager without a null
    // check. Until the profile is ready the answer is false and the offer stays visible.
    if (!goodsui::ProfileReady()) return false;
    auto* user = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    return user && user->HasFirstPurchase();
}

void Buy(const std::shared_ptr<TableStore>& row) {
    // Buttons are bound in OnCreate, before setData supplies a row, so a press without a row must
    // do nothing.
    if (row) Purchaser::Inst()->Purchase(*row);
}

}  // namespace

// Examples: 150 gives "$1.5", and 205 gives "$2.05" because the tens digit is written even when it
// is 0. The amount must not be negative, since / and % would carry the sign into both parts.
std::string PriceText(int hundredths) {
    std::string text = "$" + std::to_string(hundredths / 100);
    const int cents = hundredths % 100;
    if (cents != 0) {
        text += "." + std::to_string(cents / 10);
        if (cents % 10 != 0) text += std::to_string(cents % 10);
    }
    return text;
}

// ---- cards

void PackProductItem::OnCreate() {
    countText = ChildComponent<engine::ui::Label>(GetNode(), "icon/numText");
    icon = ChildComponent<engine::ui::Image>(GetNode(), "icon");
}

void PackProductItem::setData(int goodsId, int count) {
    auto& ids = Table::GoodsId;
    // Hours stay 0 for ordinary goods, which selects the "x" form. Two of the 6-hour goods give
    // "12h", three of an ordinary one "x3". A timed goods with count 0 also falls back to "x0".
    int hours = 0;
    if (goodsId == ids.InfiniteEnergy1H())
        hours = count;
    else if (goodsId == ids.InfiniteEnergy6H())
        hours = count * 6;
    else if (goodsId == ids.InfiniteEnergy12H())
        hours = count * 12;
    else if (goodsId == ids.InfiniteEnergy24H())
        hours = count * 24;
    goodsui::SetText(countText, hours ? std::to_string(hours) + "h" : "x" + std::to_string(count));
    goodsui::SetIcon(icon, goodsId, "PackProductItem");
}

void OnlyCoinProduct::OnCreate() {
    coinText = ChildComponent<engine::ui::Label>(GetNode(), "coin/coinNumText");
    priceText = ChildComponent<engine::ui::Label>(GetNode(), "PriceBtn/Text");
    buyBtn = ChildComponent<engine::ui::Button>(GetNode(), "PriceBtn");
    goodsui::Bind(buyBtn, {this, &OnlyCoinProduct::OnBuy});
}

void OnlyCoinProduct::setData(std::shared_ptr<TableStore> row, UIShop* owner) {
    tableStoreItem = std::move(row);
    shop = engine::Ref<UIShop>(owner);
    Refres();
}

// Without a row the labels keep what they had.
void OnlyCoinProduct::Refres() {
    if (!tableStoreItem) return;
    goodsui::SetText(coinText, std::to_string(tableStoreItem->Coin));
    goodsui::SetText(priceText, PriceText(tableStoreItem->Price));
}

void OnlyCoinProduct::OnBuy() { Buy(tableStoreItem); }

void PackProduct::OnCreate() {
    engine::Node* node = GetNode();
    coinText = ChildComponent<engine::ui::Label>(node, "Content/Items/Coin/numText");
    priceText = ChildComponent<engine::ui::Label>(node, "PriceBtn/Text");
    title = ChildComponent<engine::ui::Label>(node, "Content/Items/FlagTip/TitleBg/Title");
    packContainer = engine::Ref<engine::Node>(node->Find("Content/Items/Other"));
    buyBtn = ChildComponent<engine::ui::Button>(node, "PriceBtn");
    goodsui::Bind(buyBtn, {this, &PackProduct::OnBuy});
}

void PackProduct::setData(std::shared_ptr<TableStore> row, UIShop* owner) {
    tableStoreItem = std::move(row);
    shop = engine::Ref<UIShop>(owner);
    Refres();
}

void PackProduct::Refres() {
    // Old lines go first, even when there is no row, so a card that is filled again does not show
    // goods of its former row.
    Clear();
    if (!tableStoreItem) return;
    goodsui::SetText(coinText, std::to_string(tableStoreItem->Coin));
    goodsui::SetText(priceText, PriceText(tableStoreItem->Price));
    goodsui::SetText(title, tableStoreItem->Name.value_or(""));
    // A row without Content gives an empty map and no lines. The map is a temporary copy that the
    // loop itself keeps alive to its end.
    for (const auto& [id, n] : tableStoreItem->Content.value_or(Dic_int_int{})) {
        if (!goodsui::KnownGoods(id, "PackProduct " + tableStoreItem->StoreId.value_or(""))) continue;
        if (auto* item = goodsui::TakeRow<PackProductItem>(PackProductItem::kPath, packContainer.Get())) {
            item->setData(id, n);
            // Each line taken is recorded here, since Clear can give back only what is in this
            // list.
            items.emplace_back(item);
        }
    }
}

void PackProduct::OnBuy() { Buy(tableStoreItem); }

void PackProduct::Clear() {
    // A line whose node is already gone is skipped. The list is emptied afterwards so no line is
    // recycled twice.
    for (auto& item : items)
        if (item) Framework::Asset::Res::Recycle(item->GetNode());
    items.clear();
}

// ---- shop

void UIShop::OnAwake() {
    engine::Node* root = GetNode();
    closeBtn = ChildComponent<engine::ui::Button>(root, "root/TitleBg/Image/Button");
    contentCntainer = engine::Ref<engine::Node>(root->Find("root/Scroll View/Viewport/Content"));
    hvScrollRect = ChildComponent<HVScrollRect>(root, "root/Scroll View");
    imageBG = engine::Ref<engine::Node>(root->Find("root/bg"));
    titleText = ChildComponent<engine::ui::Label>(root, "root/TitleBg/Text");
    goodsui::SetText(titleText, goodsui::Text("shop"));
    goodsui::Bind(closeBtn, {this, &UIShop::OnCloseButton});
    if (hvScrollRect) {
        hvScrollRect->isVertical = true;
        hvScrollRect->SetVertical(true);
        hvScrollRect->SetHorizontal(false);
    }

    // The title, close button and scrolling are set up above this point, so the shop can still be
    // closed when the tables are missing or cannot be read.
    if (!Table::Inited) return;
    std::vector<std::shared_ptr<TableStore>> rows;
    try {
        rows = TableStore::GetAll();
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::Format("UIShop: the store table cannot be read: {0}", std::string(e.what())));
        return;
    }
    for (const auto& row : rows) {
        if (!row) continue;
        // A missing Content and an empty one are treated alike.
        const bool coinsOnly = !row->Content || row->Content->empty();
        if (coinsOnly) {
            if (auto* card = goodsui::TakeRow<OnlyCoinProduct>(OnlyCoinProduct::kPath, contentCntainer.Get())) {
                card->setData(row, this);
                products.emplace_back(card);
            }
            continue;
        }
        auto* card = goodsui::TakeRow<PackProduct>(PackProduct::kPath, contentCntainer.Get());
        if (!card) continue;
        card->setData(row, this);
        products.emplace_back(card);
        // StoreId is optional, and an unset one never equals the id. This line is reached only for
        // pack cards, so a coins-only row with this id would not be tracked as the first purchase.
        if (row->StoreId == kFirstPurchaseId) {
            firstPurchase = engine::Ref<PackProduct>(card);
            if (HasFirstPurchase()) card->GetNode()->SetActive(false);
        }
    }
}

void UIShop::SetData(const UIArgs& args) {
    const bool popup = UIArg<std::string>(args, 0) == "popup";
    // The background is set in both cases, so opening the same panel again without "popup" brings
    // it back.
    if (imageBG) imageBG->SetActive(!popup);
}

void UIShop::OnPause() {
    // Catches a purchase made since OnAwake made the same check. It only hides the card and never
    // shows it again.
    if (firstPurchase && HasFirstPurchase()) firstPurchase->GetNode()->SetActive(false);
}

void UIShop::SetScrollRectParent(CustomScrollRect* parentScrollRect) {
    if (hvScrollRect) hvScrollRect->parentScroll = engine::Ref<engine::ui::ScrollView>(parentScrollRect);
    // As a page of the home screen a close would leave the page empty, and the tab bar covers the bottom.
    if (closeBtn) closeBtn->GetNode()->SetActive(false);
    if (hvScrollRect) {
        engine::ui::Rect& list = engine::ui::Rect::Of(*hvScrollRect->GetNode());
        // Only the bottom edge moves; the left offset is read back and kept.
        list.SetOffsetMin({list.OffsetMin().x, kHomeTabBarHeight});
    }
}

void UIShop::OnCloseButton() {
    if (UIManager* ui = UIManager::Inst()) ui->CloseUI(this);
}
