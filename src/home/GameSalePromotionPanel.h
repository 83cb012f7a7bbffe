#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/UIShop.h"
#include "tables/TableStore.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

// Goods lines of a promotion panel, taken from and given back to the resource cache.
class PromotionGoodsLines final {
public:
    // One line per entry under container, skipping goods the goods table does not know.
    void Fill(const Dic_int_int& goods, engine::Node* container, const std::string& who);
    void Clear();
    std::vector<engine::Ref<PackProductItem>> items;
};

// The first-sale offer: one store row with its price, coins and goods; buying closes the panel at once.
// Argument: the store row's id.
class GameSalePromotionPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GameSalePromotionPanel;

    engine::Ref<engine::ui::Button> purchaseButton, closeButton;
    engine::Ref<engine::Node> itemContainer;
    engine::Ref<engine::ui::Label> purchasePrice, title, coinText;
    PromotionGoodsLines lines;
    std::shared_ptr<Framework::Tables::TableStore> product;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;

    void OnPurchase();
    void OnCloseButton();
};
