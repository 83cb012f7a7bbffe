/*
 * Stores each requested target at once and lets a tween carry the node or its scroll view there.
 */
#include "home/PositionSetter.h"

#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Object.h"
#include "engine/ui/ScrollView.h"

void PositionSetter::localPosition(engine::Vec3 value) {
    _localPostion = value;
    // The old tween must stop first, or two would write the same position. The new one starts from
    // wherever the node is.
    localPositionTweener.Kill();
    localPositionTweener = engine::TweenLocalMove(*GetNode(), value, kMoveSeconds).Easing(engine::kDefaultEase);
}

void PositionSetter::horizontalNormalizedPosition(float value) {
    _horizontalNormalizedPosition = value;
    horizontalTweener.Kill();
    engine::Ref<engine::ui::ScrollView> view(GetNode()->GetComponent<engine::ui::ScrollView>());
    // The target is already stored, so the getter reports it even without a scroll view.
    if (!view) return;
    horizontalTweener = engine::Tween::Value<float>(
                            [view] { return view ? view->HorizontalNormalizedPosition() : 0.f; },
                            [view](const float& x) {
                                if (view) view->SetHorizontalNormalizedPosition(x);
                            },
                            value, kMoveSeconds)
                            .Easing(engine::kDefaultEase)
                            .Target(GetNode());
}

void PositionSetter::OnDestroy() {
    localPositionTweener.Kill();
    horizontalTweener.Kill();
}
