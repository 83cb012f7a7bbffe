#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/HomeWidgets.h"
#include "ui/BaseUI.h"

// The home page panel (page 1 of the home screen): the start button with the player's level and the
// win-streak crown, and the live-feature widgets around it.
class UIHome2 final : public BaseUI {
public:
    static inline const std::string kPath = "Prefab/UI/UIHome2/UIHome2";
    static inline const std::string kNoMoreLevelsPath = "Match3Submodule/Export/publicPanel/GameTasPanel";
    static inline const std::string kGetStarAnimPath = "Prefab/UI/UIHome2/GetStarAnim";
    static inline const std::string kGetDailyTargetAnimPath = "Prefab/UI/UIHome2/GetDailyTargetAnim";
    static inline const std::string kCrownAtlas = "Match3Submodule/Export/Texture/public";

    enum class StartResult { StartPanel, NoMoreLevels, NoPanel };

    engine::Ref<engine::ui::Button> startBtn;
    engine::Ref<engine::ui::Label> levelText;
    engine::Ref<engine::ui::Image> crown_image;
    engine::Ref<CheastLevelController> cheastLevelController;
    engine::Ref<CheastStarController> cheastStarController;
    engine::Ref<ContinueController> continueWinController;
    engine::Ref<DailyWheelController> dailyWheelController;
    engine::Ref<LoginRewardController> loginRewardController;
    engine::Ref<FirstSalePromotionController> firstSalePromotionController;
    engine::Ref<PurchaseRewardController> purchaseRewardController;
    engine::Ref<DailyTargetController> dailyTargetController;
    engine::Ref<PersonalRaceStarRankController> personalRaceStarRankController;

    // The start button: the level start panel for the player's level, or the no-more-levels panel once
    // the player is past the last level. Needs no page, so whatever stands in for the home page can
    // press it.
    static StartResult OnStartGame();

    // Makes the start button pressable, or not.
    void enableStart(bool on);
    // The last level's stars fly from the start button into the star chest, which then counts them.
    engine::Routine PlayGetStarAnim();
    // The last level's count towards today's target flies into the daily-target widget.
    engine::Routine PlayGetDailyTargetAnim();

    void OnAwake() override;
    void OnStart() override;
    void OnPause() override {}
    void OnClose() override;

private:
    void PunchStartButton();
};
