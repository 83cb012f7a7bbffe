#pragma once

#include <cstdint>
#include <functional>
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
class TableUITutorial;
}

class FrontBoosterItem;

// The panel in front of every level attempt: level number, pre-level booster slots, the win-streak
// crown, play (or play with a video for a free booster). In retry mode it follows a lost or left level.
class GameStartPanel final : public BaseUI {
public:
    enum class GameStartType : std::int32_t { Start = 0, Retry = 1 };
    static inline const std::string kPath = LevelPanels::kGameStartPanel;
    static inline const std::string kLifePanelPath = "Match3Submodule/Export/publicPanel/GameLifeSimplePanel";
    static inline const std::string kHomeScene = "HomeScene";
    static inline const std::string kAdPlacement = "adsPlay";
    static inline const std::string kTutorialRow = "fornt_booster_1";
    static inline const std::string kCrownSprite = "Match3Submodule/Export/Texture/public/active_crown";
    static constexpr int kGiftLevel = 7;
    static constexpr int kRetrySound = 100302;
    static constexpr int kClickSound = 100106;

    // The tutorial dialog of the level-7 gift (the UI tutorial overlay with the row, its continue
    // button closing it); the tutorial overlay fills it. Unset, the gift comes without a dialog.
    static inline std::function<void(const std::shared_ptr<Framework::Tables::TableUITutorial>&)> showTutorialDialog;

    // The pre-level boosters of the goods table, in table order; taken when the panel is created.
    std::vector<int> frontBoosterIDs;
    std::vector<engine::Ref<FrontBoosterItem>> itemList;
    GameStartType startType = GameStartType::Start;
    // The video's prize cycles through these goods.
    std::vector<int> powerups;
    // The play action is allowed; spent by a press, given back when the panel becomes active again.
    bool valid = true;
    float passTime = 0;
    int powerupIndex = 0;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnStart() override { valid = true; }
    void OnClose() override;
    void OnEscape() override;

    // With a life (or unlimited lives) starts the player's level, ending a running session first in
    // retry mode; without one opens the lives panel. Once until the panel becomes active again.
    void PlayGameClick();
    // A rewarded video; its reward adds one random powerup to the level start, then plays.
    void AdsPlayClick();
    void AddThreeMoveClick();
    // Back home in retry mode, then closes.
    void CloseButtonClick();
    // The level-7 gift: one of each missing powerup and the tutorial dialog.
    void showTutorial();

    // The video play group is offered (else the plain one).
    bool AdPlayOffered();

protected:
    void OnUpdate() override;

private:
    void FillBoosterSlots();
    void FillWinStreakBoosters();
    void ShowCrown();
    void ShowPrize();
    engine::Routine GiftAfterOpening();

    engine::Ref<engine::Node> tryAgain_, targetContainer_, itemContainer_, playGroup_, adsGroup_, addThreeButtonNode_,
        fbLoginButton_;
    engine::Ref<engine::ui::Label> tipFailedText_, levelText_, titleText_, selectText_, playText_, adsPlainText_,
        adsVideoText_, fbLoginText_;
    engine::Ref<engine::ui::Image> crownImage_, addThreeImage_, addThreeButtonImage_, prizeIcon_;
    engine::Ref<engine::ui::Button> closeButton_, playButton_, adsPlainButton_, adsVideoButton_, addThreeButton_,
        fbLoginButtonButton_;
    engine::RoutineHandle gift_;
};

// Opened by the home screen instead of the start panel once the player is past the last level.
class GameTasPanel final : public BaseUI {
public:
    static inline const std::string kPath = "Match3Submodule/Export/publicPanel/GameTasPanel";

    void OnAwake() override;
    void CloseClick() { Close(false); }
};
