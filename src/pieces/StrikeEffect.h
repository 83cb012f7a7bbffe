#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/IEffect.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Sequence.h"
#include "pieces/SmallEffects.h"

namespace engine {
class Node;
class Sprite;
class TrailRenderer;
namespace ui {
class Image;
}
}  // namespace engine

namespace Vexmor::GameCore {

// A small board object that flies to a target, bursts when it starts and when it arrives, and then
// calls back its creator. While it flies it stands on the pending list the board waits for.
class StrikeEffect : public IEffect {
public:
    bool isComplete = false;
    engine::Event<> onReach;
    // Run and waited for after onReach; none by default.
    std::function<engine::Routine()> onReachRoutine;
    bool gravityLocker = true;
    // True: the path is computed each frame (GetNewPosition); false: MoveToTarget runs once.
    bool isUseSelfEffect = true;
    engine::Sequence magnifySeq;
    engine::Sequence shrinkSeq;
    engine::Ref<engine::Node> target;
    engine::Vec3 targetPosition{};
    engine::Vec3 startPosition{};

    void SetTarget(engine::Node* node) { target = node; }
    void SetTarget(engine::Vec3 position) { targetPosition = position; }

    void Reset() override;
    bool IsComplete() override { return isComplete; }
    void Launch() override;
    std::vector<std::string> GetSoundNames() { return {"OnAwake", "OnDeath"}; }
    std::vector<std::string> GetAnimationNames() { return {"OnAwake", "OnDeath"}; }
    virtual engine::Routine Death();
    virtual engine::Vec3 GetNewPosition(engine::Vec3 to) = 0;
    virtual engine::Routine MoveToTarget(engine::Vec3 to);

protected:
    void OnKill() override;

private:
    engine::Routine Logic();
    void Burst(const std::string& name);
    void LeavePendingList();
    // Burst children moved out to the parent while the effect plays.
    std::vector<engine::Ref<engine::Node>> moved_;
};

// Flies on a path bowed sideways, at a speed drawn for each flight.
class NodeEffect : public StrikeEffect {
public:
    engine::Ref<engine::TrailRenderer> trail;
    FloatRange speed{1, 1};
    FloatRange offsetDistace{0, 0};
    FloatRange offsetAngle{0, 0};
    float _speed = 0;
    engine::Vec3 offset{};
    // The part of the flight still to go, from 1 down to 0.
    float time = 1;

    void Initialize() override;
    void Reset() override;
    engine::Routine Death() override;
    engine::Vec3 GetNewPosition(engine::Vec3 to) override;
};

// The flight of a collected goal item, showing its icon on the child "Head".
class CollectionEffect : public NodeEffect {
public:
    engine::Ref<engine::ui::Image> Icon;
    // The sprite the icon shows.
    const engine::Sprite* icon = nullptr;

    // Nothing for a null sprite.
    void SetIcon(const engine::Sprite* sprite);

protected:
    void OnKill() override;
};

class CollectionEffectNormal final : public CollectionEffect {};
class CollectionEffectTrigger final : public CollectionEffect {};

// Grows its icon and flies a curve through a point above its start.
class CollectionEffectCanTower final : public CollectionEffect {
public:
    engine::Routine MoveToTarget(engine::Vec3 to) override;
};

// The goals' common flight: the two legs of the board's move animator.
class CommonCollectionEffect final : public CollectionEffect {
public:
    void Initialize() override;
};

}  // namespace Vexmor::GameCore
