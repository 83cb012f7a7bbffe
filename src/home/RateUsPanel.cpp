/*
 * Opens the store page on OK, then half a second later closes the panel and asks the gain panel to
 * show a reward of 200 coins. The close and cancel buttons share one handler, which closes with no
 * reward.
 */
#include "home/RateUsPanel.h"

#include "core/GameConfig.h"
#include "core/TableCells.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "tables/Table.h"
#include "ui/UIManager.h"

void RateUsPanel::OnAwake() {
    BaseUI::OnAwake();
    engine::Node* node = GetNode();
    okButton = ChildComponent<engine::ui::Button>(node, "root/OkButton");
    cancleButton = ChildComponent<engine::ui::Button>(node, "root/CancleButton");
    // Looked up only when the field is still empty, so a button set earlier is kept.
    if (!CloseButton) CloseButton = ChildComponent<engine::ui::Button>(node, "root/CloseButton");
    if (CloseButton) CloseButton->Clicked().AddListener({this, &RateUsPanel::OnCloseBtnClick});
    if (cancleButton) cancleButton->Clicked().AddListener({this, &RateUsPanel::OnCloseBtnClick});
    if (okButton) okButton->Clicked().AddListener({this, &RateUsPanel::OkButtonClick});
}

void RateUsPanel::OkButtonClick() {
    const GameConfig* config = GameConfig::Inst();
    engine::App::OpenUrl(kStoreAddress + (config ? config->Appid : std::string()));
    // The reward waits on the delay alone; no result comes back from the store page.
    StartRoutine(RewardLater());
}

engine::Routine RateUsPanel::RewardLater() {
    co_yield engine::WaitSeconds{kRewardDelay};
    rateReward();
}

void RateUsPanel::OnCloseBtnClick() { Close(false); }

void RateUsPanel::rateReward() {
    Close(false);
    Dic_int_int reward;
    reward[Table::GoodsId.Coin()] = kRewardCoins;
    if (UIManager* ui = UIManager::Inst()) ui->ShowUI(UIModuleEnum::UIGainGoodsPanel, false, {reward, std::string("RateUsPanel")});
}
