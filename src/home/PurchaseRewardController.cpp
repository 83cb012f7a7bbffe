/*
 * Shows the purchase reward button while a reward is left to collect, and queues its panel once by
 * itself. Refresh picks the reward and the visibility; OnClick opens the panel with that same
 * reward.
 */
#include "home/PurchaseRewardController.h"

#include "data/GameRunTimeData.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Node.h"
#include "home/GamePurchaseRewardPanel.h"
#include "home/GoodsPanels.h"
#include "tables/Table.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"

using Framework::Tables::TablePurchaseReward;

std::shared_ptr<TablePurchaseReward> PurchaseRewardController::NextReward(int collectedLevel) {
    std::shared_ptr<TablePurchaseReward> next;
    for (const auto& row : TablePurchaseReward::GetAll())
        if (row && row->Coin > collectedLevel) next = row;
    return next;
}

void PurchaseRewardController::Init() {
    Refresh();
    button = engine::Ref<engine::ui::Button>(GetNode()->GetComponent<engine::ui::Button>());
    goodsui::Bind(button, {this, &PurchaseRewardController::OnClick});
}

void PurchaseRewardController::Refresh() {
    engine::Node* node = GetNode();
    auto* stored = goodsui::ProfileReady() && Table::Inited
                       ? Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>()
                       : nullptr;
    // Hidden until the profile and tables are loaded and a first purchase is recorded.
    if (!stored || !stored->HasFirstPurchase()) {
        node->SetActive(false);
        return;
    }
    purchaseReward = NextReward(stored->PurchaRewardLevel());
    if (!purchaseReward) {
        node->SetActive(false);
        return;
    }
    node->SetActive(true);
    auto* run = GameRunTimeData::Inst();
    // Pops up only during the first home visit counted, after the login reward's own pop-up is
    // done. The flag is set before the push, so later refreshes queue nothing.
    if (run->EnterHomeCount == 1 && run->finishLoginRewardPanelAutoPop && !run->finishPurchaseRewardPanelAutoPop) {
        run->finishPurchaseRewardPanelAutoPop = true;
        PopStackManager::Inst()->Push(GamePurchaseRewardPanel::kPath, PopPriority::GamePurchaseRewardPanel, nullptr,
                                      {purchaseReward});
    }
}

void PurchaseRewardController::OnClick() {
    // The node is inactive whenever Refresh found no reward, so a tap comes with purchaseReward
    // set.
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(GamePurchaseRewardPanel::kPath, false, {purchaseReward});
}
