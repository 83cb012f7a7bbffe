#include "level/MoveAnimator.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"

void MoveAnimator::MoveObject(engine::Node* go, engine::Vec3, engine::Vec3 to, float duration, const engine::Curve&) {
    if (!go) return;
    engine::TweenMove(*go, to, duration);
}
