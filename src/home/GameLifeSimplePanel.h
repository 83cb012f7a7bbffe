#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "tables/TableInventory.h"
#include "ui/BaseUI.h"
#include "ui/UIModuleEnum.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

// The more-lives panel: the lives or the unlimited time left, a life for a rewarded ad, a pack of
// lives and an hour pack of unlimited lives for coins. Refreshes once a second while open.
class GameLifeSimplePanel final : public BaseUI {
public:
    static inline const std::string kPath = UIModuleEnum::GameLifeSimplePanel;

    engine::Ref<engine::ui::Image> InfinitySign;
    engine::Ref<engine::ui::Label> lifeCountTxt, timeText, introText, titleText;
    engine::Ref<engine::ui::Label> ad_lifeCost;
    engine::Ref<engine::ui::Button> ad_lifeBtn;
    engine::Ref<engine::ui::Label> buy_lifeCoutTxt, buy_lifeCost;
    engine::Ref<engine::ui::Button> buy_lifeBtn;
    engine::Ref<engine::ui::Label> buy_infinityLifeCoutTxt, buy_infinityLifeCost;
    engine::Ref<engine::ui::Button> buy_infinityLifeBtn;
    std::shared_ptr<Framework::Tables::TableInventory> lifeInventory, infinityLifeInventory;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;

    void adsLifeClick();
    void buyLifeClick();
    void buyInifityLifeClick();
    void ButtonCloseClick();
    void RefillLifeButtonClick();
    void PassOneSecond();

protected:
    // The clock must not tick a panel that is gone, also when it went without a close.
    void OnDestroy() override;
};

// The refill-to-full panel: lives back to the maximum for the goods bundle's price, or handed to
// the opener's callback. Closes itself once the lives are full.
class GameLifeSimplePanel2 final : public BaseUI {
public:
    static inline const std::string kPath = "Match3Submodule/Export/publicPanel/GameLifeSimplePanel2";
    static constexpr int kRefillBundle = 3;

    engine::Ref<engine::ui::Label> titleText, lifeCountText, nextLifeText, timeText, refillText, refillMoneyText;
    engine::Ref<engine::ui::Image> lifeCountImage;
    engine::Ref<engine::ui::Button> refillButton;
    int price = 0;
    std::function<void(int)> callback;

    // args[0], optional: a std::function<void(int)> that gets the lives maximum instead of the refill.
    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;

    void RefreshPanel();
    void PassOneSecond();
    void RefillLifeButtonClick();
    void ButtonCloseClick();

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Button> close_;
};

// A small bar of lives, the count-down and coins.
class UserInfoBar final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> InfiniteImage;
    engine::Ref<engine::ui::Label> EnergyCountText, TimeText, CashCountText, CoinCountText;

    void Init();
    void RefreshData(const std::any& arg);
    void ShowEnergy();

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

void RegisterLifePanels();
