/*
 * Connects lower-level code to the home folder by filling static function slots with lambdas over
 * the lives model, the wheels and the daily target. The slots are called later by their owners.
 * The lambdas stored in them capture nothing and look up the singletons on each call, so
 * installing them reads no player data.
 */
#include "home/HomeHooks.h"

#include <map>
#include <utility>

#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "home/DailyTargetController.h"
#include "home/MLife.h"
#include "home/MLifeManager.h"
#include "home/UIHome.h"
#include "home/UIWheel.h"
#include "home/WheelTools.h"
#include "screens/GameFailPanel.h"
#include "ui/BaseUI.h"
#include "ui/TopBarHooks.h"
#include "ui/UIManager.h"

namespace {

// The fail panel's two wheels: 1 the free wheel (wheel 2), 2 the rewarded-video wheel (wheel 3).
void InstallWheelHooks() {
    // Takes a fresh snapshot on each call, so a caller that keeps the result does not see later
    // changes to the wheels.
    FailPanelHooks::wheels = [] {
        FailPanelHooks::Wheels state;
        state.freeWheelFree = WheelTools::FreeWheelFree();
        state.hasAdWheel = WheelTools::hasAdWheel();
        state.adWheelCount = WheelTools::getAdWheelCount();
        state.freeWheelLeftTime = WheelTools::FreeWheelLeftTime();
        return state;
    };
    FailPanelHooks::openWheel = [](int wheelType, int freeSpins, FailPanelHooks::WheelPrize prize) {
        // Any value other than FreeWheel selects wheel 3 and the AdWheel type, so an unexpected
        // number still opens a wheel.
        const bool free = wheelType == static_cast<int>(WheelTools::WheelType::FreeWheel);
        WheelTools::Cells cells = WheelTools::GetWheel(free ? 2 : 3);
        if (cells.empty()) return;  // logged by GetWheel: no wheel, no spin, no prize
        // The cells are moved out here, so the emptiness test has to come first and cells must not
        // be read afterwards.
        const UIArgs args{std::move(cells),
                          free ? WheelTools::WheelType::FreeWheel : WheelTools::WheelType::AdWheel,
                          freeSpins};
        UIManager* ui = UIManager::Inst();
        auto* wheel = ui ? dynamic_cast<UIWheel*>(ui->ShowUI(UIWheel::kPath, false, args)) : nullptr;
        if (!wheel) return;
        // The callback can only be attached once ShowUI has returned the panel. The prize function
        // is moved into the closure because it has to outlive this call. If no UIWheel comes back,
        // prize is dropped without being called.
        wheel->wheelCallback = [prize = std::move(prize)](const Dic_int_int& goods) {
            if (!prize) return;
            // Copying into a std::map gives the prize function the goods in ascending key order,
            // whatever order the wheel's container uses: 5→1, 2→3 arrives as 2→3, 5→1.
            std::map<int, int> sorted(goods.begin(), goods.end());
            prize(sorted);
        };
    };
}

}  // namespace

void InstallHomeHooks() {
    // The entries are matched by position, so their order must follow what the type of
    // UserInfo::lives expects.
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
    // The two remaining times are fields that PassOneSecond refreshes, so they are as old as the
    // last clock tick, while infiniteLife is worked out from the clock at the call.
    TopBarHooks::remainInfiniteSecond = [] { return MLifeManager::Inst()->RemainInfiniteSecond; };
    TopBarHooks::remainRecoverSecond = [] { return MLifeManager::Inst()->RemainRecoverSecond; };
    TopBarHooks::selectHomeTab = [](BaseUI& panel, int tab) {
        auto* home = dynamic_cast<UIHome*>(&panel);
        if (home && home->homeTab) home->homeTab->SelectTab(tab);
    };
    FailPanelHooks::dailyTarget = [] {
        FailPanelHooks::DailyTarget daily;
        // A default DailyTarget is the answer for "nothing to show": the target is not yet open,
        // already reached, or has no row for today.
        if (!DailyTargetController::isLevelReachToShow() || DailyTargetController::isTargetReach()) return daily;
        const auto row = DailyTargetController::GetDailyTargetOfToday();
        if (!row) return daily;
        daily.count = MatchBIHelper::GetLevelBehaviourCountOfTodayTarget();
        daily.icon = row->Icon.value_or("");
        return daily;
    };
    InstallWheelHooks();
}
