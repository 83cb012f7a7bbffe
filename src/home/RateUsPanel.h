#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
}

// Sends the player to the store page, then gives the rating reward through the gain panel.
class RateUsPanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::RateUsPanel;
    static inline const std::string kStoreAddress = "market://details?id=";
    static constexpr int kRewardCoins = 200;
    static constexpr float kRewardDelay = 0.5f;

    engine::Ref<engine::ui::Button> okButton, cancleButton;

    void OnAwake() override;

    void OkButtonClick();
    void OnCloseBtnClick();
    void rateReward();

private:
    engine::Routine RewardLater();
    bool rated_ = false;
};
