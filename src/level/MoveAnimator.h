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
    // The flight of a collected item to its goal counter: a short dip below the start, then a sine
    // eased flight to the end, longer for longer flights. Returns the whole flight's seconds.
    float PlayCollectionEffect(engine::Node* go, engine::Vec3 startPosition, engine::Vec3 endPosition) const;
    // The same with the board's animator's times, or the defaults when the board has none. A flight
    // on the level screen (under a canvas, whose points are screen pixels) is timed by its length in
    // board units as the field camera shows them.
    static float PlayBoardCollectionEffect(engine::Node* go, engine::Vec3 startPosition, engine::Vec3 endPosition);

private:
    struct FlightTimes {
        float firstMin = 0.14f, firstMax = 0.18f, up = 0.85f, center = 0.65f, down = 0.45f;
    };
    FlightTimes Times() const { return {firstMinTime, firstMaxTime, secondUpTime, secondCenterTime, secondDownTime}; }
    // unitsPerPoint: board units per unit of the flight's space.
    static float Fly(const FlightTimes& times, engine::Node* go, engine::Vec3 startPosition, engine::Vec3 endPosition,
                     float unitsPerPoint = 1);
};
