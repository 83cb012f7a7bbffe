#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tables/TableDailyTarget.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

// Today's daily target in full: title, description, icon, coin reward, the count against the goal and
// the countdown; once the goal is reached the collect button hands the reward to the gain panel and
// marks the day as collected. Argument [the TableDailyTarget row]; by hand a row Id, or none for today's.
class GameDailyTargetPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GameDailyTargetPanel;

    engine::Ref<engine::ui::Label> title;
    engine::Ref<engine::ui::Label> tipText;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Label> description;
    engine::Ref<engine::ui::Label> progressTxt;
    engine::Ref<engine::ui::Label> coinTxt;
    engine::Ref<engine::ui::Image> progressImage;
    engine::Ref<engine::ui::Button> CollectButton;
    Framework::Tables::TableDailyTarget::RowPtr dailyTarget;
    int daySeconds = 86400;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;
    // The countdown, or "finished" once today's goal is reached.
    void Refresh();
    void OnSecond();
    // Opens the gain panel with the reward, closes, and marks today as collected; once a day.
    void OnCollect();

protected:
    void OnDestroy() override;

private:
    void ShowCountdown();
};
