#include "home/HomeHooks.h"

#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "home/DailyTargetController.h"
#include "home/MLife.h"
#include "home/MLifeManager.h"
#include "home/UIHome.h"
#include "screens/GameFailPanel.h"
#include "ui/BaseUI.h"
#include "ui/TopBarHooks.h"

void InstallHomeHooks() {
    UserInfo::lives = {
        [] { return MLife::LifeMaxCount(); },
        [] { MLifeManager::Inst()->StartCountDown(); },
        [] { return MLifeManager::Inst()->InfiniteLife(); },
        [](int seconds) { MLifeManager::Inst()->life.AddInfiniteLife(seconds, WrenfoldPos::Unknown); },
    };
    TopBarHooks::coins = [] { return DataManager::Inst()->userInfo()->Coins(); };
    TopBarHooks::energy = [] { return DataManager::Inst()->userInfo()->Energy(); };
    TopBarHooks::lifeMaxCount = [] { return MLife::LifeMaxCount(); };
    TopBarHooks::infiniteLife = [] { return MLifeManager::Inst()->InfiniteLife(); };
    TopBarHooks::remainInfiniteSecond = [] { return MLifeManager::Inst()->RemainInfiniteSecond; };
    TopBarHooks::remainRecoverSecond = [] { return MLifeManager::Inst()->RemainRecoverSecond; };
    TopBarHooks::selectHomeTab = [](BaseUI& panel, int tab) {
        auto* home = dynamic_cast<UIHome*>(&panel);
        if (home && home->homeTab) home->homeTab->SelectTab(tab);
    };
    FailPanelHooks::dailyTarget = [] {
        FailPanelHooks::DailyTarget daily;
        if (!DailyTargetController::isLevelReachToShow() || DailyTargetController::isTargetReach()) return daily;
        const auto row = DailyTargetController::GetDailyTargetOfToday();
        if (!row) return daily;
        daily.count = MatchBIHelper::GetLevelBehaviourCountOfTodayTarget();
        daily.icon = row->Icon.value_or("");
        return daily;
    };
}
