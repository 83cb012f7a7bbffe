#include "home/HomeHooks.h"

#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "home/MLife.h"
#include "home/MLifeManager.h"
#include "home/UIHome.h"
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
}
