/*
 * Decides whether the first-sale button is visible and opens the offer panel, either from a tap or
 * once by itself through the pop queue. Refresh recomputes visibility from the tables, the stored
 * user and the level, while the automatic opening hangs on flags in GameRunTimeData. Both routes
 * pass the product id from the game constants as the panel's single argument.
 */
#include "home/FirstSalePromotionController.h"

#include "data/DataManager.h"
#include "data/GameRunTimeData.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/Node.h"
#include "home/GameSalePromotionPanel.h"
#include "home/GoodsPanels.h"
#include "tables/Table.h"
#include "ui/PopStackManager.h"
#include "ui/UIManager.h"

void FirstSalePromotionController::Init() {
    Refresh();
    button = engine::Ref<engine::ui::Button>(GetNode()->GetComponent<engine::ui::Button>());
    goodsui::Bind(button, {this, &FirstSalePromotionController::OnClick});
}

void FirstSalePromotionController::Refresh() {
    engine::Node* node = GetNode();
    // The constants and the stored user are read only past this check; until then the button is
    // hidden and a later Refresh has to show it.
    if (!goodsui::ProfileReady() || !Table::Inited) {
        node->SetActive(false);
        return;
    }
    auto* stored = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
    if (DataManager::Inst()->userInfo()->Level() < Table::GameConst.ShowFirstSalePromotionLevel() ||
        stored->HasFirstPurchase()) {
        node->SetActive(false);
        return;
    }
    node->SetActive(true);
    auto* run = GameRunTimeData::Inst();
    // If the login reward is still open, the flag stays clear, so a later Refresh can queue the
    // panel while EnterHomeCount is still 1. Setting the flag before the push keeps further calls
    // from queuing it twice.
    if (run->EnterHomeCount == 1 && run->finishLoginRewardPanelAutoPop && !run->finishFirstSalePromotionPanelAutoPop) {
        run->finishFirstSalePromotionPanelAutoPop = true;
        PopStackManager::Inst()->Push(GameSalePromotionPanel::kPath, PopPriority::GameSalePromotionPanel, nullptr,
                                      {Table::GameConst.FirstSalePromotionProductId()});
    }
}

void FirstSalePromotionController::OnClick() {
    if (UIManager* ui = UIManager::Inst())
        ui->ShowUI(GameSalePromotionPanel::kPath, false, {Table::GameConst.FirstSalePromotionProductId()});
}
