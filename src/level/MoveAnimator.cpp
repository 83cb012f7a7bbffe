#include "level/MoveAnimator.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Random.h"

void MoveAnimator::MoveObject(engine::Node* go, engine::Vec3, engine::Vec3 to, float duration, const engine::Curve&) {
    if (!go) return;
    engine::TweenMove(*go, to, duration);
}

float MoveAnimator::PlayCollectionEffect(engine::Node* go, engine::Vec3 startPosition, engine::Vec3 endPosition) const {
    return Fly(Times(), go, startPosition, endPosition);
}

float MoveAnimator::PlayBoardCollectionEffect(engine::Node* go, engine::Vec3 startPosition, engine::Vec3 endPosition) {
    const MoveAnimator* board = main();
    return Fly(board ? board->Times() : FlightTimes{}, go, startPosition, endPosition);
}

float MoveAnimator::Fly(const FlightTimes& times, engine::Node* go, engine::Vec3 startPosition,
                        engine::Vec3 endPosition) {
    const float t1 = engine::Random::Range(times.firstMin, times.firstMax);
    const float h = endPosition.y - startPosition.y;
    const float k = h > 6 ? times.down : h > 4.5f ? times.center : times.up;
    const float dip = engine::Random::Range(0.9f, 1.5f);
    const float t2 = std::abs(h) * t1 * k;
    if (go) {
        engine::TweenMove(*go, {startPosition.x, startPosition.y - dip, startPosition.z}, t1);
        // The second leg starts where the first ends.
        engine::TweenMove(*go, endPosition, t2).Delay(t1).Easing(engine::Ease::InOutSine);
    }
    return t1 + t2;
}
