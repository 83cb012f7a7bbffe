#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/anim/ClipAnimator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tables/TableLoginReward.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

// The rules of the seven-day calendar over the three stored values. Days are UTC days.
namespace LoginCalendar {

constexpr int kDays = 7;

struct Stored {
    int day = 0;      // LoginRewardDay: the day claimed last; 0 reads 1
    int lastDay = 0;  // LoginRewardLastDay: the day reached before a restart; 0 reads -1
    int date = 0;     // LoginRewardDate: 00:00 UTC of the last claim day; 0 never
};

// The profile's values, or all 0 before the profile is loaded.
Stored Read();
// Whole UTC days from the last claim day to now; negative when the clock went back before it.
int Span(int now, const Stored& stored);
// Today's reward is still to be claimed.
bool Claimable(int now, const Stored& stored);

// The claim of today: the day paid and the values stored after it.
struct Claim {
    int day = 1;
    Stored after;
};
Claim ClaimAt(int now, const Stored& stored);

// What the calendar shows: the cell marked today (with its tick once claimed, moving otherwise),
// the days 1..claimedUpTo marked claimed, and whether the collect button shows.
struct View {
    int today = 1;
    int claimedUpTo = 0;
    bool claimed = false;
};
View ViewAt(int now, const Stored& stored);

}  // namespace LoginCalendar

// One day of the calendar.
class UILoginRewardItem final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> Icon, bg;
    engine::Ref<engine::ClipAnimator> animator;
    engine::Ref<engine::ui::Label> dayText;
    engine::Ref<engine::Node> check;
    engine::Ref<engine::ui::Button> button;
    int dayIndex = 0;

    void setData(int dayIndex, std::shared_ptr<Framework::Tables::TableLoginReward> loginReward);
    void today();
    void setCheckStatus();
    void setClaimStatus();
    void playAnimator();
    bool Claimed() const;
    bool Checked() const;

protected:
    void OnCreate() override;
};

// The calendar: seven days, today's reward to collect, the time to the next one.
class UILoginReward final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::UILoginReward;

    engine::Ref<engine::ui::Button> closeBtn, CollectButton;
    engine::Ref<engine::Node> collectobject, nextBG;
    engine::Ref<engine::ui::Label> nextRewardTime, nextRewardTip, title;
    std::map<int, engine::Ref<UILoginRewardItem>> rewardItems;
    engine::DateTime nextDay;

    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    void OnSecond();
    void OnCollect();
    void setClaimStatus(int index);

private:
    void Listen(bool on);
};

// Registers the widget's panel and cell components.
void RegisterLoginRewardPanels();
