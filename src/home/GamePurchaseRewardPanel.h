#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/GameSalePromotionPanel.h"
#include "tables/TablePurchaseReward.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

// One step of the purchase-reward ladder: its coins and goods, and either "claim" once more coins
// than the step's threshold were bought, or "purchase" with how many are left, which opens the shop.
// Argument: the ladder row (or its id).
class GamePurchaseRewardPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GamePurchaseRewardPanel;

    engine::Ref<engine::ui::Button> purchaseButton, closeButton;
    engine::Ref<engine::ui::Label> purchaseButtonTxt, title, tips, coinText;
    engine::Ref<engine::Node> itemContainer;
    PromotionGoodsLines lines;
    std::shared_ptr<Framework::Tables::TablePurchaseReward> purchaseReward;
    bool canCollect = false;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;

    // Claim: the step's goods are credited and the step recorded and saved together, then the reward
    // cards show them. Otherwise the shop opens. The panel closes either way.
    void OnPurchase();
    void OnCloseButton();
};
