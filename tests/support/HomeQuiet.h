#pragma once

#include <initializer_list>

namespace testsupport {

// The home page's automatic pop-ups, each of which a test may keep.
enum class HomePopUp { None, LevelChestIntro, DailyTargetIntro, DailyWheelIntro, LoginCalendar, Crown, Offers };

// Marks every automatic pop-up of the home page but those kept as already shown, so a test of one
// feature meets no other feature's pop-up on the way home. Needs the profile loaded.
void QuietHomePopUps(std::initializer_list<HomePopUp> keep = {});

}  // namespace testsupport
