#pragma once


#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/CheastLevelController.h"
#include "home/CheastStarController.h"
#include "home/DailyWheelController.h"
#include "tables/TableDailyTarget.h"
#include "home/FirstSalePromotionController.h"
#include "home/PurchaseRewardController.h"
#include "home/DailyTargetController.h"
#include "home/PersonalRaceStarRankController.h"

// The live-feature widgets of the home page. They share no base: each offers Init (once, binds its
// button), Refresh (every activation of the page; shows or hides itself and may queue its pop-up),
// OnClick and OnClose. Widgets whose feature is not in the game yet hide themselves and queue nothing.

// Hides the widget's node: the feature behind it is not in the game yet.
void HideUnbuiltWidget(engine::Component& widget);

// Win-streak crown; comes with the crown (its panel queues at ContinueWinPanel).
class ContinueController final : public engine::Component {
public:
    void Init() { HideUnbuiltWidget(*this); }
    void Refresh() {}
    void OnClick() {}
    void OnClose() {}
};

// Login calendar; comes with the login reward (its panel queues at UILoginReward).
class LoginRewardController final : public engine::Component {
public:
    void Init() { HideUnbuiltWidget(*this); }
    void Refresh() {}
    void OnClick() {}
    void OnClose() {}
};

// Registers the widget components.
void RegisterHomeWidgets();
