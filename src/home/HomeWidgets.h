#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/CheastLevelController.h"
#include "home/CheastStarController.h"
#include "home/ContinueController.h"
#include "home/DailyWheelController.h"
#include "home/LoginRewardController.h"
#include "tables/TableDailyTarget.h"
#include "home/FirstSalePromotionController.h"
#include "home/PurchaseRewardController.h"
#include "home/DailyTargetController.h"
#include "home/PersonalRaceStarRankController.h"

// The live-feature widgets of the home page. They share no base: each offers Init (once, binds its
// button), Refresh (every activation of the page; shows or hides itself and may queue its pop-up),
// OnClick and OnClose.

// Registers the widget components.
void RegisterHomeWidgets();
