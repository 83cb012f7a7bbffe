#pragma once

#include "board/IEffect.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class Sprite;
}

namespace Vexmor::GameCore {

// The flying goal icon: flies from where it is placed to its target and tells its listeners.
class CollectionEffect : public IEffect {
public:
    float duration = 0.5f;
    // World point it flies to.
    engine::Vec3 targetPosition{};
    engine::Event<> onArrive;
    const engine::Sprite* icon = nullptr;

    // Nothing for a null sprite.
    void SetIcon(const engine::Sprite* sprite);
    bool IsComplete() override { return arrived_; }
    void Launch() override;
    void Reset() override;

private:
    engine::Routine Fly();
    bool arrived_ = false;
};

}  // namespace Vexmor::GameCore
