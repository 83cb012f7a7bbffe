#include "home/HomeWidgets.h"

#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/TweenManager.h"
#include "home/CheastOpenTipPanel.h"
#include "home/GamePurchaseRewardPanel.h"
#include "home/GameSalePromotionPanel.h"
#include "tables/Table.h"
#include "ui/BaseUI.h"

namespace {

void Punch(engine::Node& node) {
    engine::TweenManager::Current().KillTarget(&node);
    node.SetLocalScale({1, 1, 1});
    engine::TweenPunchScale(node, {0.2f, 0.2f, 0.2f}, 0.3f, {10, 1});
}

}  // namespace

void HideUnbuiltWidget(engine::Component& widget) { widget.GetNode()->SetActive(false); }


void RegisterHomeWidgets() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<CheastStarController>("CheastStarController");
    ComponentRegistry::Register<CheastLevelController>("CheastLevelController");
    ComponentRegistry::Register<ContinueController>("ContinueController");
    ComponentRegistry::Register<DailyWheelController>("DailyWheelController");
    ComponentRegistry::Register<LoginRewardController>("LoginRewardController");
    ComponentRegistry::Register<FirstSalePromotionController>("FirstSalePromotionController");
    ComponentRegistry::Register<PurchaseRewardController>("PurchaseRewardController");
    RegisterDailyTarget();
    ComponentRegistry::Register<PersonalRaceStarRankController>("PersonalRaceStarRankController");
    RegisterCheastOpenTipPanel();
    RegisterPanel<GameSalePromotionPanel>("GameSalePromotionPanel");
    RegisterPanel<GamePurchaseRewardPanel>("GamePurchaseRewardPanel");
}
