#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

namespace Vexmor::GameCore {

// Fits the level scene's cameras to the field area and sets their draw order.
class GameCamera final : public engine::Component {
public:
    static GameCamera* main() { return _main.Get(); }

    // Whether the level screen's booster description is selected; the screens fill it at start-up.
    // Unset, it is never selected.
    static inline std::function<bool()> boosterTipSelected;

    engine::Ref<engine::Camera> fightBgCamera;
    engine::Ref<engine::Camera> fieldCamera;
    engine::Ref<engine::Camera> fieldCamera2;
    engine::Ref<engine::Camera> fightEffectCamera;
    engine::Ref<engine::Camera> fightEffectCamera2;

    void ShowField() { SetCameraSizeAndPosition(); }
    // Keeps the previous size and place while the field area is not valid.
    void SetCameraSizeAndPosition();
    // The orthographic size that fits the active area, never narrower than nine columns.
    float GetTargetSize() const;
    void BoosterTipRank();
    // Does nothing while the booster description is selected.
    void ResetRank();
    void SetBgCameraSize(float size);

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    void SetDepths(float field, float field2, float effect, float effect2);
    static inline engine::Ref<GameCamera> _main;
};

}  // namespace Vexmor::GameCore
