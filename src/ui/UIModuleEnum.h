/*
 * Gives panel template paths as compile-time constants, so callers share one spelling. A constant
 * goes in as the templateName of UIManager's ShowUI, GetUI or CloseUI, which take a std::string,
 * so a call builds a string from it. The same path must be used to open a panel and to find or
 * close it later. The values are plain pointers: compare them by content, since == on two const
 * char* compares addresses.
 */
#pragma once

// Template paths of the panels.
class UIModuleEnum final {
public:
    // Paths start from one of two roots, Prefab/UI or Match3Submodule/Export/publicPanel, apart
    // from the last entry. The two are mixed in the list, and a constant's name does not tell
    // which root it uses.
    static constexpr const char* UITest = "Prefab/UI/UITest";
    static constexpr const char* UIEmptyPanel = "Prefab/UI/UIEmptyPanel";
    static constexpr const char* UILevelMenu = "Match3Submodule/Export/publicPanel/UILevelMenu";
    static constexpr const char* UIHome = "Prefab/UI/UIHome";
    // The panel sits in a subfolder, so its path cannot be built by putting Prefab/UI/ before the
    // constant's name.
    static constexpr const char* UIShop = "Prefab/UI/Shop/UIShop";
    static constexpr const char* UITopBarShoot = "Prefab/UI/UITopBarShoot";
    static constexpr const char* UIGameWin = "Prefab/UI/UIGameWin";
    static constexpr const char* UIGameFail = "Prefab/UI/UIGameFail";
    static constexpr const char* UIOperation = "Prefab/UI/UIOperation";
    static constexpr const char* UISettingShoot = "Prefab/UI/UISettingShoot";
    static constexpr const char* UIPauseShoot = "Prefab/UI/UIPauseShoot";
    static constexpr const char* UIGuide_AimAndTrigger = "Prefab/UI/UIGuide_AimAndTrigger";
    static constexpr const char* UITargetTip = "Prefab/UI/UITargetTip";
    static constexpr const char* CheastOpenTipPanel = "Prefab/UI/CheastOpenTipPanel";
    static constexpr const char* UIWheel = "Prefab/UI/UIWheel";
    static constexpr const char* GameRewardCardPanel = "Prefab/UI/GameRewardCardPanel";
    static constexpr const char* ContinueWinPanel = "Prefab/UI/ContinueWinPanel";
    static constexpr const char* UIGainGoodsPanel = "Prefab/UI/UIGainGoodsPanel";
    // This path and the next share the UIInventory folder; if that folder moves, both strings have
    // to change together.
    static constexpr const char* UIGoodsInfo = "Prefab/UI/UIInventory/UIGoodsInfo";
    static constexpr const char* UIGetMoreGoodsPanel = "Prefab/UI/UIInventory/UIGetMoreGoodsPanel";
    static constexpr const char* UISetting = "Prefab/UI/UISetting";
    static constexpr const char* UIAnnouncement = "Prefab/UI/UIAnnouncement";
    static constexpr const char* UITutorialPanel = "Prefab/UI/UITutorialPanel";
    static constexpr const char* UITutorialSimplePanel = "Prefab/UI/UITutorialSimplePanel";
    static constexpr const char* UIGameLoading = "Prefab/UI/UIGameLoading";
    // RegisterPanelComponents registers a class under the same short name, but that name and this
    // path are separate strings: changing one leaves the other as it was.
    static constexpr const char* UISceneLoading = "Prefab/UI/UISceneLoading";
    // Folder and template have the same name, so the last part appears twice in the path.
    static constexpr const char* UILoginReward = "Prefab/UI/UILoginReward/UILoginReward";
    static constexpr const char* GameTasPanel = "Match3Submodule/Export/publicPanel/GameTasPanel";
    static constexpr const char* GameLanguagePanel = "Match3Submodule/Export/publicPanel/GameLanguagePanel";
    static constexpr const char* GameChangeNamePanel = "Match3Submodule/Export/publicPanel/GameChangeNamePanel";
    static constexpr const char* RateUsPanel = "Match3Submodule/Export/publicPanel/RateUsPanel";
    static constexpr const char* GameSalePromotionPanel = "Prefab/UI/GameSalePromotionPanel";
    static constexpr const char* GamePurchaseRewardPanel = "Prefab/UI/GamePurchaseRewardPanel";
    static constexpr const char* GameDailyTargetPanel = "Prefab/UI/GameDailyTargetPanel";
    // The folder says StarRank where the constant says StarRace; the string is what is passed on,
    // so the two spellings must not be evened out here alone.
    static constexpr const char* UIPersonalStarRaceInvitePanel =
        "Prefab/UI/PersonalStarRank/UIPersonalStarRaceInvitePanel";
    static constexpr const char* UIPersonalStarRacePanel = "Prefab/UI/PersonalStarRank/UIPersonalStarRacePanel";
    static constexpr const char* GameBuyItemPanel = "Match3Submodule/Export/publicPanel/GameBuyItemPanel";
    static constexpr const char* GameStartPanel = "Match3Submodule/Export/publicPanel/GameStartPanel";
    static constexpr const char* GameRetryPanel = "Match3Submodule/Export/publicPanel/GameRetryPanel";
    static constexpr const char* GameFailPanel = "Match3Submodule/Export/publicPanel/GameFailPanel";
    static constexpr const char* GameQuitPanel = "Match3Submodule/Export/publicPanel/GameQuitPanel";
    static constexpr const char* GameTargetPanel = "Match3Submodule/Export/publicPanel/GameTargetPanel";
    static constexpr const char* GameWinPanel = "Match3Submodule/Export/publicPanel/GameWinPanel";
    static constexpr const char* GameLifePanel = "Match3Submodule/Export/publicPanel/GameLifePanel";
    static constexpr const char* GameLifeSimplePanel = "Match3Submodule/Export/publicPanel/GameLifeSimplePanel";
    static constexpr const char* GameGiveBoosterPanel = "Match3Submodule/Export/publicPanel/GameGiveBoosterPanel";
    static constexpr const char* GameNoWifiTipPanel = "Match3Submodule/Export/publicPanel/GameNoWifiTipPanel";
    static constexpr const char* GameSettingView = "Match3Submodule/Export/publicPanel/GameSettingView";
    static constexpr const char* GameSettingPanel = "Match3Submodule/Export/publicPanel/GameSettingPanel";
    static constexpr const char* ExitGame = "Match3Submodule/Export/publicPanel/ExitGame";
    static constexpr const char* AllGoalCompletePanel = "Match3Submodule/Export/publicPanel/AllGoalCompletePanel";
    // A bare name with no folder, unlike the entries above, so code that splits a path at its last
    // slash must cope with finding none.
    static constexpr const char* UICommonTipWithTitle = "UICommonTipWithTitle";
};
