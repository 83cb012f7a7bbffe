#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ClearBehaviour.h"
#include "engine/Object.h"
#include "home/GoodsPanels.h"
#include "tables/TableStore.h"
#include "ui/BaseUI.h"
#include "ui/ScrollRects.h"

class UIShop;

// "$" and the price in dollars in its shortest form: 199 is "$1.99", 500 is "$5".
std::string PriceText(int hundredths);

// One goods line of a pack card: its icon and "x3", or hours and "h" for unlimited lives.
class PackProductItem final : public ClearBehaviour {
public:
    static inline const std::string kPath = "Prefab/UI/Shop/PackProductItem";
    engine::Ref<engine::ui::Label> countText;
    engine::Ref<engine::ui::Image> icon;

    void setData(int goodsId, int count);
    void Clear() override {}

protected:
    void OnCreate() override;
};

// The card of a store row that sells coins only; its button buys the row through the store client.
class OnlyCoinProduct final : public ClearBehaviour {
public:
    static inline const std::string kPath = "Prefab/UI/Shop/OnlyCoinProduct";
    engine::Ref<engine::ui::Label> coinText, priceText;
    engine::Ref<engine::ui::Button> buyBtn;
    engine::Ref<UIShop> shop;
    std::shared_ptr<Framework::Tables::TableStore> tableStoreItem;

    void setData(std::shared_ptr<Framework::Tables::TableStore> row, UIShop* owner);
    void Refres();
    void OnBuy();
    void Clear() override {}

protected:
    void OnCreate() override;
};

// The card of a store row that sells coins with goods, a line per goods.
class PackProduct final : public ClearBehaviour {
public:
    static inline const std::string kPath = "Prefab/UI/Shop/PackProduct";
    engine::Ref<engine::ui::Label> coinText, priceText, title;
    engine::Ref<engine::Node> packContainer;
    std::shared_ptr<Framework::Tables::TableStore> tableStoreItem;
    engine::Ref<engine::ui::Button> buyBtn;
    engine::Ref<UIShop> shop;
    std::vector<engine::Ref<PackProductItem>> items;

    void setData(std::shared_ptr<Framework::Tables::TableStore> row, UIShop* owner);
    void Refres();
    void OnBuy();
    // Gives the goods lines back to the resource cache.
    void Clear() override;

protected:
    void OnCreate() override;
};

// The store's products, a card per store row. Opened with ["popup"] over another screen it hides
// its own background; as the home screen's page it has no close button.
class UIShop final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::UIShop;
    static inline const std::string kFirstPurchaseId = "gold1";

    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::Node> contentCntainer;
    engine::Ref<HVScrollRect> hvScrollRect;
    engine::Ref<engine::Node> imageBG;
    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<PackProduct> firstPurchase;
    std::vector<engine::Ref<ClearBehaviour>> products;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnPause() override;
    void OnClose() override {}

    // The list's bottom edge sits this far up on the home screen's page, above the tab bar.
    static constexpr float kHomeTabBarHeight = 170;
    void SetScrollRectParent(CustomScrollRect* parentScrollRect);
    void OnCloseButton();
};
