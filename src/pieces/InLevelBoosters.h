#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/EffectManager.h"
#include "board/Slot.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/IBooster.h"

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// The boosters the player arms from the bottom bar and aims at a cell. Each hit is the cell's
// HitAndScore with the reason Booster and the booster as its source; no move is spent.

// The hammer: one hit on the picked cell, flown in from the first booster button.
class GloveBooster final : public IMultipleUseBooster {
public:
    static constexpr int kCue = 10;
    static constexpr float kEffectTime = 1.1f;
    static constexpr float kFlyTime = 0.53f;
    // The flying hammer is drawn over the board by the second effect camera.
    static constexpr int kEffectLayer = EffectManager::kFlightEffectLayer;
    // World point the hammer flies from; unset or empty, it appears on its cell.
    static inline std::function<std::optional<engine::Vec3>()> startPoint;

    engine::Ref<Slot> slot;
    // False from the launch until the hit.
    bool finish = true;

    void OnFinish(engine::Node* effect);

protected:
    bool IsTarget(Slot* slot) override;
    bool WaitsLonger(Slot* slot) override;
    engine::Routine Act(Slot* target) override;
};

// The row booster: clears the picked cell's row, left to right.
class Cannon final : public IMultipleUseBooster {
public:
    static constexpr int kCue = 9;
    static constexpr float kEffectTime = 2.0f;

    engine::Ref<Slot> slot;

    engine::Routine DestroyHSlot();
    void OnFinish(engine::Node* effect);

protected:
    bool IsTarget(Slot* slot) override;
    bool WaitsLonger(Slot* slot) override;
    engine::Routine Act(Slot* target) override;
};

// The column booster: clears the picked cell's column, top to bottom.
class Anchor final : public IMultipleUseBooster {
public:
    static constexpr int kCue = 7;
    static constexpr float kEffectTime = 2.2f;

    engine::Ref<Slot> slot;

    engine::Routine DestroyVSlot();
    void OnFinish(engine::Node* effect);

protected:
    bool IsTarget(Slot* slot) override;
    bool WaitsLonger(Slot* slot) override;
    engine::Routine Act(Slot* target) override;
};

// The 3x3 booster: clears the picked cell and its eight neighbours at once.
class BombBooster final : public IMultipleUseBooster {
public:
    static constexpr int kCue = 8;
    static constexpr int kSoundCue = 100504;
    static constexpr float kEffectTime = 1.9f;

    engine::Ref<Slot> slot;
    std::vector<engine::Ref<Slot>> targets;

    void Initialize() override;
    engine::Routine Destroy3X3Slot();
    void OnFinish(engine::Node* effect);

protected:
    bool IsTarget(Slot* slot) override;
    bool WaitsLonger(Slot* slot) override;
    engine::Routine Act(Slot* target) override;
};

// The shuffle booster: a pick of any plain coloured cell re-deals the board.
class TornadoBooster final : public IMultipleUseBooster {
public:
    engine::Ref<Slot> slot;
    std::vector<engine::Ref<Slot>> targets;

    void Initialize() override;
    // Takes only a target, and launches at once.
    void OnClick(Slot* slot) override;

protected:
    bool IsTarget(Slot* slot) override;
    bool LaunchOnAccept() const override { return false; }
    bool CancelEvent() const override { return false; }
    engine::Routine Act(Slot* target) override;
};

// A booster that does nothing: its run ends at once.
class FireworkBooster final : public IMultipleUseBooster {
public:
    engine::Ref<Slot> slot;

    void Initialize() override;
    engine::Routine Logic() override;

protected:
    bool IsTarget(Slot*) override { return false; }
    engine::Routine Act(Slot*) override;
};

// Registers the in-level boosters' component types.
void RegisterInLevelBoosters();

}  // namespace Vexmor::GameCore
