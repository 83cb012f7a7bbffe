#pragma once

#include <optional>
#include <string>

#include "data/ActivityInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ClipAnimator;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine

// Home widget of the personal star race ("psr"): the player's rank and the racing time left. A tap
// opens the ranking, or the invitation while the player has not raced in this run.
class PersonalRaceStarRankController final : public engine::Component {
public:
    static inline const std::string activityName = "psr";

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Label> rankText;
    engine::Ref<engine::ui::Label> tipText;
    engine::Ref<engine::ClipAnimator> animator;
    bool finish = false;
    // The player won a level while this run was racing (this session only).
    bool localJoined = false;
    std::optional<ActivityItem> activityItem;

    void Init();
    // Shows or hides the widget, queues the invitation once and starts the countdown.
    void Refresh();
    void OnClick();
    // Drops the event handlers and the countdown.
    void OnClose();

    void OnActivityUpdate();
    void OnLevelWin();
    void OnSecond();

protected:
    void OnDestroy() override;

private:
    engine::Routine ClickRoutine();
    void StopListening();
};
