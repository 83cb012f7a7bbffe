#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

// Eases its node to the last local position asked for, and the scroll view on its node to the last
// horizontal position asked for; a new request replaces the running move.
class PositionSetter final : public engine::Component {
public:
    static constexpr float kMoveSeconds = 0.3f;

    engine::Tween localPositionTweener;
    engine::Vec3 _localPostion{};
    engine::Tween horizontalTweener;
    float _horizontalNormalizedPosition = 0;

    engine::Vec3 localPosition() const { return _localPostion; }
    void localPosition(engine::Vec3 value);
    float horizontalNormalizedPosition() const { return _horizontalNormalizedPosition; }
    void horizontalNormalizedPosition(float value);

protected:
    void OnDestroy() override;
};
