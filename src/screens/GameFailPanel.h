#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/LevelPanels.h"
#include "ui/BaseUI.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace Framework::Tables {
class TableGoodsBundle;
}

// What the fail panel asks of the home features (the lucky wheels and the daily target); the home
// folder fills them. Unset, no wheel button shows and no daily-target warning is due.
struct FailPanelHooks {
    struct Wheels {
        bool freeWheelFree = false;  // the free wheel can be spun now
        bool hasAdWheel = false;     // a rewarded-video spin is left today
        int adWheelCount = 0;        // today's rewarded-video spins
        int freeWheelLeftTime = 0;   // seconds until the free wheel is free again
    };
    // Today's daily target: this level's tally of its kind and its icon; count 0 when the target is
    // not shown at the player's level or is already reached.
    struct DailyTarget {
        int count = 0;
        std::string icon;
    };
    using WheelPrize = std::function<void(const std::map<int, int>& goods)>;

    static inline std::function<Wheels()> wheels;
    // Opens the wheel panel: wheel type 1 free, 2 rewarded video; free spins; the prize callback.
    static inline std::function<void(int wheelType, int freeSpins, WheelPrize)> openWheel;
    static inline std::function<DailyTarget()> dailyTarget;
};

// Offers a continue when the moves are used up: extra moves (with boosters on later continues) for
// coins, two lucky wheels whose prize can be extra moves, a look at the board, and a warning before
// giving up costs the win streak or today's daily-target progress. The answer goes to the session's
// selectMoveBoosterResult: Use after a continue, UnUse on any other close.
class GameFailPanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kGameFailPanel;
    static inline const std::string kShop = "Prefab/UI/Shop/UIShop";
    static constexpr int kFirstBundle = 301;
    static constexpr int kLastBundle = 305;

    engine::Ref<engine::Node> panel;
    engine::Ref<engine::ui::Label> clickTip;
    engine::Ref<engine::ui::Button> hideButton;
    engine::Ref<engine::ui::Button> returnButton;
    engine::Ref<engine::ui::Button> BuyButton;
    engine::Ref<engine::ui::Label> playText;
    engine::Ref<engine::ui::Label> titleText;
    engine::Ref<engine::ui::Label> coinNumber;
    engine::Ref<engine::Node> boosterIcons;
    engine::Ref<engine::Node> LoseContinueWinTip;
    engine::Ref<engine::Node> ContinueWin;
    engine::Ref<engine::ui::Label> ContinueWinTip;
    engine::Ref<engine::Node> boosterIconTemplate;
    engine::Ref<engine::Node> LoseDailyTargetTip;
    engine::Ref<engine::Node> LoseDailyAndCrownTip;
    engine::Ref<engine::ui::Button> freeWheelBtn;
    engine::Ref<engine::ui::Label> freeWheelCd;
    engine::Ref<engine::ui::Button> adWheelBtn;
    engine::Ref<engine::ui::Label> adWheelCount;

    std::shared_ptr<Framework::Tables::TableGoodsBundle> boosterBundle;
    bool showGiveUpWarning = false;
    bool showPanel_ = true;

    // The offered bundle: 301 on the first loss of an attempt, one further per continue, at most 305.
    static int OfferedBundleId();

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    void OnEscape() override;

    // Continue for coins.
    void buyAddMoves();
    void onFreeWheelClick();
    void onAdWheelClick();
    void OnWheelCallback(const std::map<int, int>& goods);
    // Give up: a warning first when giving up costs something, then the close.
    void CloseButtonClick();
    void showPanel(bool value);
    // Gives up at once, past any warning (the scripted player).
    void GiveUp();

protected:
    // The once-a-second tick goes with the panel, however it ends.
    void OnDestroy() override;

private:
    bool GiveUpStep();
    void RefreshWheels();
    void OnSecond();
    engine::Routine EnableBuyLater();
    void ClearIcons();

    bool answered_ = false;
    std::vector<engine::Ref<engine::Node>> icons_;
};
