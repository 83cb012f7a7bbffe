/*
 * Makes the home page's widgets and pop-up panels known to the engine's component registry by
 * name. Single widgets are registered directly and two panels through RegisterPanel, while the
 * remaining groups are left to their own Register functions.
 */
#include "home/HomeWidgets.h"

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "home/CheastOpenTipPanel.h"
#include "home/GamePurchaseRewardPanel.h"
#include "home/GameSalePromotionPanel.h"
#include "home/UIWheel.h"
#include "home/ContinueWinPanel.h"
#include "home/UILoginReward.h"
#include "ui/BaseUI.h"

// The string, not the C++ type name, is the key in the registry. When a class is renamed, its
// string must stay in step with the places that refer to the component by that name.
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
    RegisterWheelComponents();
    RegisterLoginRewardPanels();
    RegisterContinueWinPanel();
}
