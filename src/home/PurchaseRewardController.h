#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "tables/TablePurchaseReward.h"

// The home page's purchase-reward button: shown from the first purchase while a ladder step is left
// to collect; on the first home entry of a run, after the login reward, it queues its panel.
class PurchaseRewardController final : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    std::shared_ptr<Framework::Tables::TablePurchaseReward> purchaseReward;

    void Init();
    void Refresh();
    void OnClick();
    void OnClose() {}

    // The last ladder row, in table order, above the step last collected; null when none is.
    static std::shared_ptr<Framework::Tables::TablePurchaseReward> NextReward(int collectedLevel);
};
