/*
 * Presents one store row as an offer and starts its purchase, and also supplies the goods lines
 * that the purchase-reward panel uses. PromotionGoodsLines takes row instances from the resource
 * cache and keeps references to them so that they can be given back. The panel's SetData fills the
 * lines from the row's content, and closing clears them.
 */
#include "home/GameSalePromotionPanel.h"

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "data/Purchaser.h"
#include "home/GoodsPanels.h"
#include "tables/Table.h"

using Framework::Tables::TableStore;

void PromotionGoodsLines::Fill(const Dic_int_int& goods, engine::Node* container, const std::string& who) {
    // Returns the rows of an earlier fill first, so showing the panel again doesn't stack new
    // lines under old ones.
    Clear();
    for (const auto& [id, n] : goods) {
        if (!goodsui::KnownGoods(id, who)) continue;
        // TakeRow gives null when the template, its component or the container is missing. That
        // line is then left out and the others still appear.
        if (auto* item = goodsui::TakeRow<PackProductItem>(PackProductItem::kPath, container)) {
            item->setData(id, n);
            items.emplace_back(item);
        }
    }
}

// Emptying the list after recycling makes a second call harmless and keeps this object from
// holding rows the cache may hand out again.
void PromotionGoodsLines::Clear() {
    for (auto& item : items)
        if (item) Framework::Asset::Res::Recycle(item->GetNode());
    items.clear();
}

void GameSalePromotionPanel::OnAwake() {
    engine::Node* root = GetNode();
    purchaseButton = ChildComponent<engine::ui::Button>(root, "root/ImageBG/PurchaseButton/GreenImage");
    purchasePrice = ChildComponent<engine::ui::Label>(root, "root/ImageBG/PurchaseButton/GreenImage/CollectText");
    title = ChildComponent<engine::ui::Label>(root, "root/ImageBG/bannerBG/Title");
    closeButton = ChildComponent<engine::ui::Button>(root, "root/ImageBG/CloseBtn");
    itemContainer = engine::Ref<engine::Node>(root->Find("root/ImageBG/ContentContainer/PackProduct/Content/Items/Other"));
    coinText = ChildComponent<engine::ui::Label>(root, "root/ImageBG/ContentContainer/PackProduct/Content/Items/Coin/numText");
    goodsui::Bind(purchaseButton, {this, &GameSalePromotionPanel::OnPurchase});
    goodsui::Bind(closeButton, {this, &GameSalePromotionPanel::OnCloseButton});
}

void GameSalePromotionPanel::SetData(const UIArgs& args) {
    const int id = UIArg<int>(args, 0);
    // A null product marks an offer that could not be found. OnPurchase then only closes the
    // panel.
    product = Table::Inited ? TableStore::Get(id) : nullptr;
    if (!product) {
        DebugUtil::LogError("GameSalePromotionPanel: no store row {0}", id);
        return;
    }
    goodsui::SetText(title, product->Name.value_or(""));
    goodsui::SetText(purchasePrice, PriceText(product->Price));
    // The coin amount comes from its own column and the goods lines from Content, so the two are
    // filled separately.
    goodsui::SetText(coinText, std::to_string(product->Coin));
    lines.Fill(product->Content.value_or(Dic_int_int{}), itemContainer.Get(), "GameSalePromotionPanel");
}

void GameSalePromotionPanel::OnPurchase() {
    // The panel closes right after the purchase is started and doesn't wait for or look at its
    // outcome.
    if (product) Purchaser::Inst()->Purchase(*product);
    Close(false);
}

void GameSalePromotionPanel::OnCloseButton() { Close(false); }

void GameSalePromotionPanel::OnClose() { lines.Clear(); }
