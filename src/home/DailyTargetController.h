#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/MatchBIType.h"
#include "tables/TableDailyTarget.h"

// The daily target's home-page widget: today's icon, the bar of today's count, the countdown to the
// next target or "finished"; a click opens the target's panel. It also answers the queries about
// today's target that the panel, the home page and the fail panel ask.
class DailyTargetController final : public engine::Component {
public:
    using RowPtr = Framework::Tables::TableDailyTarget::RowPtr;
    static inline const std::string kIconFolder = "Texture/dailyTargetIcon/";
    static inline const std::string kTutorialBorderPath =
        "GameController/Manager/UIManager/Canvas/Common/UIHome/Scroll View/Viewport/Content/page1/UIHome2/TopRight/"
        "DailyTarget/tutorialBorder";

    engine::Ref<engine::ui::Button> button;
    RowPtr dailyTarget;
    engine::Ref<engine::ui::Label> tipText;
    engine::Ref<engine::ui::Image> progressImage;
    engine::Ref<engine::ui::Image> targetIcon;
    bool finish = false;  // today's goal is reached and not collected
    int daySeconds = 86400;

    void Init();
    // Shows or hides the widget by today's target and queues its introduction once.
    void Refresh();
    void OnClick();
    void OnClose();
    // A short punch as the level's count lands.
    void Shake();
    // The countdown to the next day slot; a new slot refreshes the widget.
    void OnSecond();

    // The player's level has reached the one the daily target shows from.
    static bool isLevelReachToShow();
    // Today's row by the day slot since GameStartTime; none for an empty table or a clock before it.
    static RowPtr GetDailyTargetOfToday();
    // Today's count of today's kind has reached the goal.
    static bool isTargetReach();

    // The first row whose Index is the day slot of now: (days since start mod rows) + 1.
    static RowPtr SelectRow(const std::vector<RowPtr>& rows, std::int64_t now, std::int64_t gameStartTime);
    // Seconds left of the day slot that now falls in, from 86400 down to 1.
    static int SecondsLeftOfSlot(std::int64_t now, std::int64_t gameStartTime);
    // True on the second a new day slot begins (the once-a-second ticks refresh then).
    static bool SlotBeginsNow();
    // The bar's fill for count of goal, at most 1; a goal of 0 or less reads as reached (logged).
    static float Progress(int count, int goalNum);
    // The row's kind; a name of no kind reads None (logged).
    static MatchBIHelper::MatchBIType TypeOf(const RowPtr& row);
    // The row's coin reward; 0 (logged) when the row has none.
    static int CoinReward(const RowPtr& row);

protected:
    void OnDestroy() override;

private:
    void ShowCountdown();
};

namespace MatchBIHelper {

// The level tally of today's row's kind; 0 without a row.
std::int32_t GetLevelBehaviourCountOfTodayTarget();

}  // namespace MatchBIHelper

// Registers the widget.
void RegisterDailyTarget();
