#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Skeleton;
class TrackEntry;
}  // namespace engine

namespace engine::ui {
class Image;
class Label;
class Rect;
class HorizontalLayout;
}  // namespace engine::ui

// The level screen's top bar: moves left, goal counters, the score bar with its three star marks and
// the last-five-moves tip. Set up for each session when the level is created.
class LevelTop final : public engine::Component {
public:
    // The moves left; the end-of-level bonus flies its trails from it.
    engine::Ref<engine::ui::Label> moveCount;
    // Fly target of the end-of-level bonus.
    engine::Ref<engine::Node> bonusTarget;
    // The moves count seen by the previous move event; -1 before the first.
    std::int32_t lastMove = -1;

    void Init();
    void Clear();
    void MoveCountChange(const std::any&);
    void ScoreChange(const std::any&);
    // The quit action: opens the quit panel unless the level is ending or its goals are complete.
    void GotoLabby();

    // Plays the mascot's animation on track 0. A non-looping animation's finish callback joins the
    // pending ones, which all run once at the next completion of any pass; an empty name only drops them.
    void PlayDogAnim(const std::string& animName, bool loop, std::function<void()> finishCallback = {});
    // Found on first use: the skeleton under the mascot's node.
    engine::Skeleton* dog();

    engine::Node* goals() const { return goals_.Get(); }
    engine::Node* last5MovesTip() const { return tip_.Get(); }
    float progress() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void GenerateGoals();
    void ApplyRocketRotation();
    void OnRocketClick();
    engine::Routine Last5Moves();
    void OnDogComplete(engine::TrackEntry*);

    engine::Ref<engine::Node> tip_;
    engine::Vec3 tipHome_{};
    engine::Ref<engine::Node> goals_;
    engine::Ref<engine::Node> rocket_;
    engine::Ref<engine::Node> bonus_;
    engine::Ref<engine::ui::Label> goalText_;
    engine::Ref<engine::ui::Label> levelText_;
    engine::Ref<engine::ui::Label> scoreText_;
    engine::Ref<engine::ui::Image> progress_;
    engine::Ref<engine::ui::Rect> progressBG_;
    engine::Ref<engine::Node> stars_[3];
    engine::Ref<engine::Node> marks_[3];
    bool subscribed_ = false;
    engine::Ref<engine::Skeleton> dog_;
    std::vector<std::function<void()>> dogFinish_;
    bool dogListening_ = false;
};
