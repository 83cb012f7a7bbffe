#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine

namespace Framework::Tables {
class TableLevelReward;
}
class UITutorialPanel;

// Level chest: opens each time the player reaches the next level of the level-reward table.
class CheastLevelController final : public engine::Component {
public:
    enum class CheastStatus { NotReach = 1, Reach = 2, Waiting = 3 };

    static inline const std::string kTutorialKey = "level_chest_tutorial";
    static inline const std::string kTutorialRow = "level_chest_1";

    engine::Ref<engine::ui::Label> levelTxt;
    engine::Ref<engine::ui::Label> ReachText;
    engine::Ref<engine::ui::Label> TitleText;
    engine::Ref<engine::ui::Label> openText;
    engine::Ref<engine::Node> openBtn;
    engine::Ref<engine::Node> closeBtn;
    engine::Ref<engine::ui::Button> button;
    int targetLevel = 0;
    std::shared_ptr<Framework::Tables::TableLevelReward> levelReward;
    CheastStatus cheastStatus = CheastStatus::NotReach;
    // The introduction is on screen.
    bool tutorialShown = false;

    void Init();
    void Refresh();
    void OnClick();
    // The first row above the last collected level, or none.
    static std::shared_ptr<Framework::Tables::TableLevelReward> GetNextReward();
    // Queues the introduction, once per installation.
    void showTutorial();
    void closeTutorial();
    void CollectCallback(int level);
    void OnClose() {}
    void Clear();

private:
    void ShowOpen(bool open);
    engine::Routine FrameTutorial(engine::Ref<UITutorialPanel> overlay);
};
