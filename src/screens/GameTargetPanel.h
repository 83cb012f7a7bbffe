#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/ItemColor.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/LevelPanels.h"
#include "ui/BaseUI.h"

class LevelGoalInfo;

namespace engine {
class Node;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

// One goal of the goal banner: its icon and its number.
class GoalItem final : public engine::Component {
public:
    static inline const std::string kTemplate = "GoalItem";

    engine::Ref<engine::ui::Image> targetImage;
    engine::Ref<engine::ui::Label> targetNumberText;
    bool isInit = false;
    std::shared_ptr<LevelGoalInfo> levelGoalInfo;
    Vexmor::GameCore::ItemColor itemColor = Vexmor::GameCore::ItemColor::Unknown;
    std::int32_t count = 0;

    void SetData(std::shared_ptr<LevelGoalInfo> info, Vexmor::GameCore::ItemColor color, std::int32_t n);
    // Once per cell: the colour goal shows its colour's icon and the cell's count, every other goal its
    // element's icon and the record's "count".
    void Initialize();
};

// The level's goal banner: one cell per goal (per colour for colour goals); it closes itself after two
// seconds of fixed steps, counted one step per displayed frame.
class GameTargetPanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kGameTargetPanel;
    static constexpr std::int32_t kColorGoalId = 21;
    static constexpr double kShowSteps = 2.0;
    // False while the banner is up, true once it has closed or decided to close; the session start
    // waits for it.
    static inline bool End = false;

    engine::Ref<engine::Node> TargetContainer;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;

private:
    engine::Routine CloseRoutine();
    void ClearCells();

    engine::RoutineHandle closeRoutine_{};
};

// The goals-complete banner; the session opens it and closes it again 1.5 s later.
class AllGoalCompletePanel final : public BaseUI {
public:
    static inline const std::string kPath = LevelPanels::kAllGoalCompletePanel;

    engine::Ref<engine::ui::Label> targetCompleteText;

    void OnStart() override;

private:
    bool textSet_ = false;
};
