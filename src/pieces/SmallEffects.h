#pragma once

#include <vector>

#include "board/IEffect.h"
#include "board/Side.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

// A closed range of random draws.
struct FloatRange {
    float min = 0;
    float max = 0;
    float Random() const;
};

// An effect that is one particle system: complete once its particles stopped.
class ParticleEffect : public IEffect {
public:
    bool IsComplete() override;
    void Launch() override;
};

// The line of a line bomb: the effector shows one line, its copies the further sides.
class LineExplosionEffect final : public ParticleEffect {
public:
    engine::Ref<engine::Node> effector;

    // Turns the effector to the first side and copies it for every further side; nothing without an
    // effector or sides.
    void SetSides(const std::vector<Side>& sides);
};

// The mix animation's effect: it has nothing to launch and is complete at once, so a template that
// carries it plays and goes away without waiting.
class MixAnimationEffect final : public IEffect {
public:
    bool IsComplete() override { return true; }
    void Launch() override {}
};

class ShakeAnimator final : public engine::Component {
public:
    // Moves the target by random points of the unit sphere times shakeAmount while time, lowered by
    // the frame time times decreaseFactor each frame, is above 0; then puts it back exactly.
    static engine::Routine ShakeObject(engine::Node* target, float time, float shakeAmount,
                                       float decreaseFactor);
};

// Decoration: keeps four ranges and does nothing with them.
class RandomTransform final : public engine::Component {
public:
    FloatRange rotationZ;
    FloatRange scaleX;
    FloatRange scaleY;
    FloatRange scale;
};

// Swings its object left and right around where it started.
class Comp_Move final : public engine::Component {
public:
    float speedX = 5;
    float deltaXMin = -7;
    float deltaXMax = 7;
    float deltaX = 0;
    engine::Vec3 oldPos{};

protected:
    void OnBegin() override;
    void OnUpdate() override;
};

}  // namespace Vexmor::GameCore
