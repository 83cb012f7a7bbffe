#pragma once

#include "board/SceneAssistant.h"
#include "engine/Curve.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

// The board's motion curves and its move helpers.
class MoveAnimator final : public Vexmor::GameCore::SceneAssistant<MoveAnimator> {
public:
    // Final flight of the pull-together animation; empty means the default easing.
    engine::Curve CombineCurve;
    // Handed over by the shuffle; the move does not apply it.
    engine::Curve ShuffleCurve;
    float firstMinTime = 0.14f;
    float firstMaxTime = 0.18f;
    float secondUpTime = 0.85f;
    float secondCenterTime = 0.65f;
    float secondDownTime = 0.45f;

    // Moves go from where it stands to `to` with the default easing; from and curve are not used.
    static void MoveObject(engine::Node* go, engine::Vec3 from, engine::Vec3 to, float duration,
                           const engine::Curve& curve);
    // The two-leg flight of a collected item: down by a random 0.9 to 1.5 units over a random first
    // time, then to end with an in-out-sine ease over |end.y - start.y| x that time x a factor of the
    // height difference. Returns the total time. The board's animator gives the times, else defaults.
    static float PlayCollectionEffect(engine::Node* obj, engine::Vec3 start, engine::Vec3 end);
};
