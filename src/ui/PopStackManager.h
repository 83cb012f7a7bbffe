/*
 * Declares the pop-up queue and the state that decides when it moves on: the waiting entries, the
 * open pop-up and the ordinary panels opened since the last Pop.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singletons.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"

// The gaps leave room for callers that pass a plain number to Push, such as 315 between two
// tutorials.
enum class PopPriority : int {
    ContinueWinPanel = 100,
    UIPersonalStarRaceInvitePanel = 200,
    ChestLevelTutorial = 300,
    TutorialDailyTarget = 310,
    TutorialDailyWheel = 320,
    UILoginReward = 330,
    GameSalePromotionPanel = 340,
    GamePurchaseRewardPanel = 350,
    UIGainGoodsPanel = 500,
};

// One waiting pop-up.
struct PopData {
    std::string UIName;
    UIArgs objs;
    std::function<void(BaseUI*)> customAction;
    // The default of 0 sorts ahead of the named priorities.
    int popIndex = 0;
};

// Shows queued pop-ups one at a time, lowest priority number first; each close opens the next.
class PopStackManager final : public D_Singleton<PopStackManager> {
public:
    std::vector<PopData> PopStack;
    engine::Ref<BaseUI> CurPopUI;
    // Holds panels whose IsPop is false; Pop empties it before showing the next entry.
    std::vector<engine::Ref<BaseUI>> uisFromLastPop;

    void Push(const std::string& uiName, int popIndex, std::function<void(BaseUI*)> customAction = nullptr,
              UIArgs objs = {});
    void Push(const std::string& uiName, PopPriority priority, std::function<void(BaseUI*)> customAction = nullptr,
              UIArgs objs = {}) {
        Push(uiName, static_cast<int>(priority), std::move(customAction), std::move(objs));
    }
    void Pop();
    void OnCurPopUIClose();
    void OnUIShow(BaseUI* ui);
    void OnUIClose(BaseUI* ui);
    // Drops waiting entries only; an open pop-up stays and keeps its close listener.
    void Clear() { PopStack.clear(); }
};
