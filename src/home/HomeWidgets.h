#pragma once


#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/ContinueController.h"
#include "home/LoginRewardController.h"
#include "tables/TableDailyTarget.h"

// The live-feature widgets of the home page. They share no base: each offers Init (once, binds its
// button), Refresh (every activation of the page; shows or hides itself and may queue its pop-up),
// OnClick and OnClose. Widgets whose feature is not in the game yet hide themselves and queue nothing.

// Hides the widget's node: the feature behind it is not in the game yet.
void HideUnbuiltWidget(engine::Component& widget);

// Star chest: the stars gathered towards the next chest.
class CheastStarController final : public engine::Component {
public:
    engine::Ref<engine::ui::Label> tipText;
    engine::Ref<engine::ui::Button> closeBtn;

    void Init();
    // Shows "stars/cost" of the profile's chest progress.
    void Refresh();
    // The chest's own panel comes with the chests.
    void OnClick() {}
    void OnClose() {}
    // A short punch as the stars land.
    void Shake();
};

// Level chest; comes with the chests (its introduction queues at ChestLevelTutorial).
class CheastLevelController final : public engine::Component {
public:
    void Init() { HideUnbuiltWidget(*this); }
    void Refresh() {}
    void OnClick() {}
    void OnClose() {}
};

// Daily lucky wheel; comes with the wheels (its introduction queues at TutorialDailyWheel).
class DailyWheelController final : public engine::Component {
public:
    void Init() { HideUnbuiltWidget(*this); }
    void Refresh() {}
    void OnClick() {}
    void OnClose() {}
};

// First-sale offer; comes with the store offers (queues at GameSalePromotionPanel).
class FirstSalePromotionController final : public engine::Component {
public:
    void Init() { HideUnbuiltWidget(*this); }
    void Refresh() {}
    void OnClick() {}
    void OnClose() {}
};

// Purchase reward; comes with the store offers (queues at GamePurchaseRewardPanel).
class PurchaseRewardController final : public engine::Component {
public:
    void Init() { HideUnbuiltWidget(*this); }
    void Refresh() {}
    void OnClick() {}
    void OnClose() {}
};

// Daily target; comes with the daily target (its introduction queues at TutorialDailyTarget).
// Until then there is no target of the day, so the home page plays no daily-target fly.
class DailyTargetController final : public engine::Component {
public:
    void Init() { HideUnbuiltWidget(*this); }
    void Refresh() {}
    void OnClick() {}
    void OnClose() {}
    void Shake();
    bool isLevelReachToShow() const { return false; }
    static Framework::Tables::TableDailyTarget::RowPtr GetDailyTargetOfToday() { return nullptr; }
};

// Personal star race; comes with the race (its invitation queues at UIPersonalStarRaceInvitePanel).
class PersonalRaceStarRankController final : public engine::Component {
public:
    void Init() { HideUnbuiltWidget(*this); }
    void Refresh() {}
    void OnClick() {}
    void OnClose() {}
};

// Registers the widget components.
void RegisterHomeWidgets();
