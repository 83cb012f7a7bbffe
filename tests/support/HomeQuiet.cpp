/*
 * Switches off the home page's automatic pop-ups by writing the marks that count them as done,
 * save for those the caller lists. The marks are spread over Prefs, the stored user info and two
 * run-time singletons, so each is set on its own.
 */
#include "support/HomeQuiet.h"

#include <algorithm>

#include "data/GameRunTimeData.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"
#include "engine/Prefs.h"
#include "home/CheastLevelController.h"
#include "level/LevelHelper.h"

namespace testsupport {

void QuietHomePopUps(std::initializer_list<HomePopUp> kept) {
    const auto keep = [&](HomePopUp p) { return std::find(kept.begin(), kept.end(), p) != kept.end(); };
    if (!keep(HomePopUp::LevelChestIntro)) engine::Prefs::SetInt(CheastLevelController::kTutorialKey, 1);
    // Without stored user info, both daily marks are left out silently and the others are still
    // set.
    if (auto* stored = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>()) {
        if (!keep(HomePopUp::DailyTargetIntro)) stored->HasTutorialDailyTarget(true);
        if (!keep(HomePopUp::DailyWheelIntro)) stored->HasTutorialDailyWheel(true);
    }
    auto* run = GameRunTimeData::Inst();
    if (!keep(HomePopUp::LoginCalendar)) run->finishLoginRewardPanelAutoPop = true;
    if (!keep(HomePopUp::Offers)) {
        run->finishFirstSalePromotionPanelAutoPop = true;
        run->finishPurchaseRewardPanelAutoPop = true;
    }
    if (!keep(HomePopUp::Crown)) LevelHelper::Inst()->oldContinuedWin = -1;
}

}  // namespace testsupport
