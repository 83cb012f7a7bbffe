#include "level/MoveAnimator.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Sequence.h"

void MoveAnimator::MoveObject(engine::Node* go, engine::Vec3, engine::Vec3 to, float duration, const engine::Curve&) {
    if (!go) return;
    engine::TweenMove(*go, to, duration);
}

float MoveAnimator::PlayCollectionEffect(engine::Node* obj, engine::Vec3 start, engine::Vec3 end) {
    const MoveAnimator* times = main();
    const float down = engine::Random::Range(0.9f, 1.5f);
    const float first = times ? engine::Random::Range(times->firstMinTime, times->firstMaxTime)
                              : engine::Random::Range(0.14f, 0.18f);
    const float height = std::fabs(end.y - start.y);
    const float downTime = times ? times->secondDownTime : 0.45f;
    const float centerTime = times ? times->secondCenterTime : 0.65f;
    const float upTime = times ? times->secondUpTime : 0.85f;
    const float factor = height > 6 ? downTime : height > 4.5f ? centerTime : upTime;
    const float second = height * first * factor;
    if (obj) {
        engine::Vec3 low = start;
        low.y -= down;
        engine::Sequence::Create()
            .Append(engine::TweenMove(*obj, low, first))
            .Append(engine::TweenMove(*obj, end, second).Easing(engine::Ease::InOutSine));
    }
    return first + second;
}
