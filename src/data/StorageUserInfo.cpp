/*
 * Sets the flags that the record's Fields list passes along with each scalar.
 */
#include "data/StorageUserInfo.h"

namespace Framework::Storage {

// Clear hands these flags to Change; ToJson and FromJson ignore them. HasSetDefault and
// HasGive5Star are not set here and keep their initial flag, so a new scalar needs a line here
// only if it should differ from that.
StorageUserInfo::StorageUserInfo() {
    _HeadIconID_immediately = true;
    _NickName_immediately = true;
    _Level_immediately = true;
    _CurStar_immediately = true;
    _Rated_immediately = true;
    _HasTutorialPersonalRace_immediately = true;
    _HasTutorialDailyTarget_immediately = true;
    _HasTutorialDailyWheel_immediately = true;
    _HasFirstPurchase_immediately = true;
    _PayTotal_immediately = true;
    _CountDownTime_immediately = true;
    _InfiniteLifeStartTime_immediately = true;
    _InfiniteLifeTimeSpan_immediately = true;
    _GuideFinishLevel_immediately = true;
    _LevelBox_GainLevel_immediately = true;
    _continuedWinCount_immediately = true;
    _FreeWheelStarTime_immediately = true;
    _LoginRewardDate_immediately = true;
    _LoginRewardDay_immediately = true;
    _TutorialRewardLevel_immediately = true;
    _PurchaseCoinsAmount_immediately = true;
    _PurchaRewardLevel_immediately = true;
    _LoginRewardLastDay_immediately = true;
}

}  // namespace Framework::Storage
