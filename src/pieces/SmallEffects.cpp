/*
 * Gives effects and decorations their motion: particle playback, the lines of a line explosion, a
 * shake and a sideways swing. The effects act when launched or given their sides, the shake runs
 * as a routine, and the swing advances on each update. Movement scales with the frame time.
 */
#include "pieces/SmallEffects.h"

#include <cmath>

#include "board/Utils.h"
#include "engine/CloneNode.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace Vexmor::GameCore {

float FloatRange::Random() const {
    return engine::Random::Range(min, max);
}

// An effect without a particle system counts as complete, so nothing waits for it.
bool ParticleEffect::IsComplete() {
    auto* particles = GetNode()->GetComponentInChildren<engine::ParticleSystem>(false);
    return !particles || !particles->isPlaying();
}

void ParticleEffect::Launch() {
    if (auto* particles = GetNode()->GetComponentInChildren<engine::ParticleSystem>(false)) particles->Play();
}

void LineExplosionEffect::SetSides(const std::vector<Side>& sides) {
    engine::Node* line = effector.Get();
    if (!line || sides.empty()) return;
    auto turn = [](engine::Node* node, Side side) {
        engine::Vec3 euler = node->LocalEulerAngles();
        euler.z = Utils::ToAngle(side);
        node->SetLocalEulerAngles(euler);
    };
    turn(line, sides.front());
    line->SetActive(true);
    for (size_t i = 1; i < sides.size(); ++i) {
        engine::Node* copy = engine::CloneNode(*line, line->Parent());
        copy->SetPosition(line->Position());
        turn(copy, sides[i]);
    }
}

engine::Routine ShakeAnimator::ShakeObject(engine::Node* target, float time, float shakeAmount,
                                           float decreaseFactor) {
    // The reference shows after each frame whether the target still exists; if not, the shake
    // ends.
    engine::Ref<engine::Node> node(target);
    if (!node) co_return;
    const engine::Vec3 origin = node->LocalPosition();
    while (time > 0) {
        engine::Vec3 point;
        // Draws from a cube and repeats until the point lies in the unit sphere: (0.9, 0.9, 0)
        // gives 1.62 and is drawn again.
        do {
            point = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                     engine::Random::Range(-1.0f, 1.0f)};
        } while (point.x * point.x + point.y * point.y + point.z * point.z > 1.0f);
        node->SetLocalPosition(origin + point * shakeAmount);
        time -= static_cast<float>(engine::Time::DeltaTime()) * decreaseFactor;
        co_yield engine::WaitFrame{};
        if (!node) co_return;
    }
    node->SetLocalPosition(origin);
}

void Comp_Move::OnBegin() {
    deltaX = 0;
    oldPos = GetNode()->LocalPosition();
}

void Comp_Move::OnUpdate() {
    deltaX += speedX * static_cast<float>(engine::Time::DeltaTime());
    // Sets the sign instead of flipping it, so several frames beyond the limit still all lead
    // back.
    if (deltaX > deltaXMax)
        speedX = -std::fabs(speedX);
    else if (deltaX < deltaXMin)
        speedX = std::fabs(speedX);
    GetNode()->SetLocalPosition({oldPos.x + deltaX, oldPos.y, oldPos.z});
}

}  // namespace Vexmor::GameCore
