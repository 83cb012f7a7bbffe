#include "level/TargetCounter.h"

#include "board/SetSpriteColor.h"
#include "engine/ComponentRegistry.h"

void TargetCounter::ShowValue(const std::string& text) { value = text; }

void TargetCounter::Complete() {
    value.clear();
    complete = true;
}

engine::Vec3 TargetCounter::TargetPosition() const {
    if (auto* node = nodeTarget.Get()) return node->Position();
    return GetNode()->Position();
}

void TargetCounterColor::color(Vexmor::GameCore::ItemColor value) {
    _color = value;
    for (auto* paint : GetNode()->GetComponentsInChildren<Vexmor::GameCore::SetSpriteColor>(true))
        paint->SetColor(value, false);
}

void TargetCounterIngredient::SetSprite() {}

void RegisterTargetCounterComponents() {
    using engine::field;
    engine::ComponentRegistry::Register<TargetCounter>("TargetCounter", field("nodeTarget", &TargetCounter::nodeTarget));
    engine::ComponentRegistry::Register<TargetCounterColor>("TargetCounterColor",
                                                            field("nodeTarget", &TargetCounterColor::nodeTarget));
    engine::ComponentRegistry::Register<TargetCounterIngredient>(
        "TargetCounterIngredient", field("nodeTarget", &TargetCounterIngredient::nodeTarget));
}
