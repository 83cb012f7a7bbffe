/*
 * Moves an effect in a straight line to its target, then marks it complete and calls its
 * listeners, which Reset removes.
 */
#include "pieces/CollectionEffect.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Time.h"

namespace Vexmor::GameCore {

void CollectionEffect::SetIcon(const engine::Sprite* sprite) {
    if (sprite) icon = sprite;
}

void CollectionEffect::Reset() {
    IEffect::Reset();
    arrived_ = false;
    onArrive.RemoveAllListeners();
}

void CollectionEffect::Launch() { StartRoutine(Fly()); }

engine::Routine CollectionEffect::Fly() {
    const engine::Vec3 from = GetNode()->Position();
    float t = 0;
    while (t < duration) {
        co_yield engine::WaitFrame{};
        t += static_cast<float>(engine::Time::DeltaTime());
        const float k = duration > 0 ? std::min(t / duration, 1.0f) : 1.0f;
        // The target is read anew each frame, so it may move during the flight; a duration of 0
        // skips the loop.
        GetNode()->SetPosition(from + (targetPosition - from) * k);
    }
    GetNode()->SetPosition(targetPosition);
    // Set before the event so that listeners already see IsComplete as true.
    arrived_ = true;
    onArrive.Invoke();
}

}  // namespace Vexmor::GameCore
