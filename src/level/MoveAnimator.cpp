/*
 * Moves nodes with tweens and tells the caller how long a collected item's flight will take. Both
 * collection effects end in Fly, which queues a short dip and a delayed second leg on the node;
 * the board variant first works out the scale between screen points and board units.
 */
#include "level/MoveAnimator.h"

#include <cmath>

#include "board/GameCamera.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"

void MoveAnimator::MoveObject(engine::Node* go, engine::Vec3, engine::Vec3 to, float duration, const engine::Curve&) {
    if (!go) return;
    engine::TweenMove(*go, to, duration);
}

float MoveAnimator::PlayCollectionEffect(engine::Node* go, engine::Vec3 startPosition, engine::Vec3 endPosition) const {
    return Fly(Times(), go, startPosition, endPosition);
}

namespace {

bool UnderCanvas(const engine::Node* node) {
    for (; node; node = node->Parent())
        if (node->GetComponent<engine::ui::Canvas>()) return true;
    return false;
}

}  // namespace

float MoveAnimator::PlayBoardCollectionEffect(engine::Node* go, engine::Vec3 startPosition, engine::Vec3 endPosition) {
    const MoveAnimator* board = main();
    float unitsPerPoint = 1;
    Vexmor::GameCore::GameCamera* cameras = Vexmor::GameCore::GameCamera::main();
    if (const engine::Camera* field = cameras ? cameras->fieldCamera.Get() : nullptr; field && UnderCanvas(go)) {
        // The world height of one pixel; if it is not positive the scale stays 1.
        const float perPixel = field->ScreenToWorldPoint({0, 1}).y - field->ScreenToWorldPoint({0, 0}).y;
        if (perPixel > 0) unitsPerPoint = perPixel;
    }
    return Fly(board ? board->Times() : FlightTimes{}, go, startPosition, endPosition, unitsPerPoint);
}

float MoveAnimator::Fly(const FlightTimes& times, engine::Node* go, engine::Vec3 startPosition,
                        engine::Vec3 endPosition, float unitsPerPoint) {
    const float t1 = engine::Random::Range(times.firstMin, times.firstMax);
    // Only the rise counts, in board units. With a rise of 8 and t1 of 0.16 the default factor is
    // 0.45, so t2 is 0.576 and the whole flight 0.736 seconds.
    const float h = (endPosition.y - startPosition.y) * unitsPerPoint;
    const float k = h > 6 ? times.down : h > 4.5f ? times.center : times.up;
    // The dip is drawn in board units and divided back into the flight's own: 1.2 at a scale of
    // 0.01 is 120 points.
    const float dip = engine::Random::Range(0.9f, 1.5f) / unitsPerPoint;
    const float t2 = std::abs(h) * t1 * k;
    if (go) {
        engine::TweenMove(*go, {startPosition.x, startPosition.y - dip, startPosition.z}, t1);
        // The second leg starts where the first ends.
        engine::TweenMove(*go, endPosition, t2).Delay(t1).Easing(engine::Ease::InOutSine);
    }
    return t1 + t2;
}
