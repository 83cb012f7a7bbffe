#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Node;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace Framework::Tables {
class TableStarReward;
}

// Star chest: fills with the stars won in levels and opens at the chest's cost; its rewards follow the
// player's level band.
class CheastStarController final : public engine::Component {
public:
    enum class CheastStatus { NotReach = 1, Reach = 2, Waiting = 3 };

    engine::Ref<engine::ui::Label> tipTxt;
    engine::Ref<engine::ui::Label> starChest;
    engine::Ref<engine::ui::Label> openText;
    engine::Ref<engine::Node> openBtn;
    engine::Ref<engine::Node> closeBtn;
    engine::Ref<engine::ui::Image> progressbar;
    engine::Ref<engine::ui::Button> button;
    std::shared_ptr<Framework::Tables::TableStarReward> starReward;
    CheastStatus cheastStatus = CheastStatus::NotReach;
    float curStar = 0;
    float needStar = 0;
    bool tutorialShown = false;

    void Init();
    void Refresh();
    void OnClick();
    // The first band whose top is above the level, or none.
    static std::shared_ptr<Framework::Tables::TableStarReward> GetNextReward(int level);
    void showTutorial() {}
    void closeTutorial() { tutorialShown = false; }
    void CollectCallback();
    void OnClose() {}
    void Clear();
    // A short punch as the stars land.
    void Shake();

private:
    void ShowOpen(bool open);
};
