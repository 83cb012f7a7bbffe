/*
 * Shows one rung of a coins-bought reward ladder and lets the player claim it or go to the shop.
 * SetData works out once, from the stored total of bought coins, whether the rung can be claimed,
 * and OnPurchase acts on that stored flag without reading the total again. A claim credits the
 * goods, records the rung and saves before the reward cards open. The goods rows are borrowed from
 * the resource cache and go back when the panel closes.
 */
#include "home/GamePurchaseRewardPanel.h"

#include "core/DebugUtil.h"
#include "data/DataManager.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "data/UserInfo.h"
#include "engine/TextFormat.h"
#include "home/GoodsPanels.h"
#include "home/UIShop.h"
#include "tables/Table.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;
using Framework::Tables::TablePurchaseReward;

void GamePurchaseRewardPanel::OnAwake() {
    engine::Node* root = GetNode();
    purchaseButton = ChildComponent<engine::ui::Button>(root, "root/ImageBG/PurchaseButton/GreenImage");
    purchaseButtonTxt = ChildComponent<engine::ui::Label>(root, "root/ImageBG/PurchaseButton/GreenImage/CollectText");
    title = ChildComponent<engine::ui::Label>(root, "root/ImageBG/bannerBG/Title");
    closeButton = ChildComponent<engine::ui::Button>(root, "root/ImageBG/CloseBtn");
    itemContainer = engine::Ref<engine::Node>(root->Find("root/ImageBG/ContentContainer/PackProduct/Content/Items/Other"));
    coinText = ChildComponent<engine::ui::Label>(root, "root/ImageBG/ContentContainer/PackProduct/Content/Items/Coin/numText");
    tips = ChildComponent<engine::ui::Label>(root, "root/ImageBG/ContentContainer/tips");
    goodsui::Bind(purchaseButton, {this, &GamePurchaseRewardPanel::OnPurchase});
    goodsui::Bind(closeButton, {this, &GamePurchaseRewardPanel::OnCloseButton});
}

void GamePurchaseRewardPanel::SetData(const UIArgs& args) {
    // The caller may pass the row itself or only its id. The row is tried first, and the id lookup
    // needs the tables to be loaded.
    purchaseReward = UIArg<std::shared_ptr<TablePurchaseReward>>(args, 0);
    if (!purchaseReward && Table::Inited) purchaseReward = TablePurchaseReward::Get(UIArg<int>(args, 0));
    // Cleared before the early return, so a panel with no row or profile can't claim and its
    // button leads to the shop.
    canCollect = false;
    if (!purchaseReward || !goodsui::ProfileReady()) {
        DebugUtil::LogError("GamePurchaseRewardPanel: no ladder row or no profile to show");
        return;
    }
    // Coins have their own label, so they are split from the other goods for display only. A rung
    // of 50 coins and 2 of another goods puts 50 in coinText and makes one goods line. OnPurchase
    // credits the full, unsplit map.
    const int coinId = Table::GoodsId.Coin();
    Dic_int_int others;
    int coins = 0;
    for (const auto& [id, n] : purchaseReward->Rewards.value_or(Dic_int_int{})) {
        if (id == coinId)
            coins = n;
        else
            others[id] = n;
    }
    goodsui::SetText(coinText, std::to_string(coins));
    lines.Fill(others, itemContainer.Get(), "GamePurchaseRewardPanel");

    const int bought = StorageManager::Inst()->GetStorage<StorageUserInfo>()->PurchaseCoinsAmount();
    // The comparison is strict: with a threshold of 100, a total of 101 can be claimed and 100
    // can't. At a total of 30 the tip gets 70 as its first value.
    canCollect = bought > purchaseReward->Coin;
    if (canCollect) {
        goodsui::SetText(purchaseButtonTxt, LanguageTool::Get(std::string("claim")));
        goodsui::SetText(tips, LanguageTool::Get(std::string("pay_success")));
    } else {
        goodsui::SetText(purchaseButtonTxt, LanguageTool::Get(std::string("purchase")));
        goodsui::SetText(tips, engine::Format(LanguageTool::Get(std::string("recharge_tips")),
                                              purchaseReward->Coin - bought, purchaseReward->CoinAdv));
    }
    goodsui::SetText(title, LanguageTool::Get(std::string("recharge")));
}

void GamePurchaseRewardPanel::OnPurchase() {
    UIManager* ui = UIManager::Inst();
    if (canCollect && purchaseReward) {
        const Dic_int_int rewards = purchaseReward->Rewards.value_or(Dic_int_int{});
        UserInfo* user = DataManager::Inst()->userInfo();
        for (const auto& [id, n] : rewards) user->ChangeGoodsCount(id, n, WrenfoldPos::Unknown);
        // The rung is recorded by its coin threshold, not by a row id.
        StorageManager::Inst()->GetStorage<StorageUserInfo>()->PurchaRewardLevel(purchaseReward->Coin);
        // Saving after both changes puts the credited goods and the recorded rung into the same
        // save.
        StorageManager::Inst()->SaveLocalNow();
        canCollect = false;
        if (ui) ui->ShowUI(UIModuleEnum::GameRewardCardPanel, false, {rewards, false, true});
    } else if (ui) {
        ui->ShowUI(UIShop::kPath);
    }
    Close(false);
}

void GamePurchaseRewardPanel::OnCloseButton() { Close(false); }

void GamePurchaseRewardPanel::OnClose() { lines.Clear(); }
