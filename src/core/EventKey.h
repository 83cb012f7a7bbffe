/*
 * Supplies the string keys under which listeners and triggers of the string bus meet. The bus
 * compares the text, not the constant's name, so both sides should go through these constants.
 * Being static inline, each constant is one object shared by the whole program, and the struct
 * needs no instance.
 */
#pragma once

#include <string>

// Names of the events of the string event bus.
struct EventKey final {
    static inline const std::string ApplicationQuit = "ApplicationQuit";
    static inline const std::string BoosterChange = "BoosterChange";
    // Some names, this one included, also occur in EventManagerType. The two buses keep separate
    // listener tables, so firing the enum key does not reach a listener registered under this
    // string.
    static inline const std::string BubbleFishDie = "BubbleFishDie";
    static inline const std::string MoveCountChange = "MoveCountChange";
    static inline const std::string LevelBonus = "LevelBonus";
    static inline const std::string LevelBonusStep = "LevelBonusStep";
    static inline const std::string BoosterOver = "BoosterOver";
    static inline const std::string BoosterSelected = "BoosterSelected";
    static inline const std::string BoosterLaunch = "BoosterLaunch";
    // The spelling is part of the key: code that writes the text by hand must match it letter for
    // letter, and changing it here alone would silently disconnect such code.
    static inline const std::string BoosterCancle = "BoosterCancle";
    static inline const std::string BoosterFailed = "BoosterFailed";
    static inline const std::string BuyBoosterSuccess = "BuyBoosterSuccess";
    static inline const std::string OnActivityItemsUpdate = "OnActivityItemsUpdate";
    // The text differs from the constant's name: a listener registered under the literal
    // "OnLevelWin" would not be called when this key is triggered.
    static inline const std::string OnLevelWin = "OnActivityLevelWin";
    static inline const std::string DictionaryCellEventKey = "DictionaryCellEventKey";
    static inline const std::string UIMainViewShowEnd = "UIMainViewShowEnd";
    static inline const std::string SceneBeginLoading = "SceneBeginLoading";
    static inline const std::string SceneFinishedLoading = "SceneFinishedLoading";
    static inline const std::string SceneUnload = "SceneUnload";
    static inline const std::string UIShowBegine = "UIShowBegine";
    static inline const std::string UIShowEnd = "UIShowEnd";
    static inline const std::string UICustomShowEnd = "UICustomShowEnd";
    static inline const std::string UICustomHideEnd = "UICustomHideEnd";
    static inline const std::string UIHideBegine = "UIHideBegine";
    static inline const std::string UIHideEnd = "UIHideEnd";
    // Here too the text is not the constant's name; logs and GetListenerInfo show "UIDestroyAll".
    static inline const std::string DestroyAllUI = "UIDestroyAll";
    static inline const std::string HideAllUI = "HideAllUI";
    static inline const std::string HeartBeat = "HeartBeat";
    static inline const std::string FinishGameInit = "FinishGameInit";
    static inline const std::string StorageInit = "StorageInit";
    static inline const std::string CutsceneStart = "CutsceneStart";
    static inline const std::string CutsceneEnd = "CutsceneEnd";
    static inline const std::string TaskFinished = "TaskFinished";
    static inline const std::string TaskBuilding = "TaskBuilding";
    static inline const std::string LockGameScreen = "LockGameScreen";
    static inline const std::string SessionExpiredOrEmpty = "SessionExpiredOrEmpty";
    // Keys are matched with case and underscores intact, as the bus does no normalising.
    static inline const std::string FB_Bind_Fail = "FB_Bind_Fail";
    static inline const std::string FB_Bind_Sucess = "FB_Bind_Sucess";
    static inline const std::string AssetBundleGroupLoadSucess = "AssetBundleGroupLoadSucess";
    static inline const std::string QuietLoadMustSucess = "QuietLoadMustSucess";
    static inline const std::string QuietLoadPreSucess = "QuietLoadPreSucess";
    static inline const std::string QuietLoadAllSucess = "QuietLoadAllSucess";
    static inline const std::string QuietLoadStatusChanged = "QuietLoadStatusChanged";
    static inline const std::string OnUnReadMailNumChange = "OnUnReadMailNumChange";
    static inline const std::string OnSkinShopDataChange = "OnSkinShopDataChange";
    static inline const std::string OnPurchaseResult = "OnPurchaseResult";
};
