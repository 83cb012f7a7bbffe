#include "pieces/BombChips.h"

#include "board/LevelDesign.h"
#include "board/Slot.h"
#include "engine/Random.h"
#include "level/LevelHelper.h"

namespace Vexmor::GameCore {

std::vector<Slot*> GrayBomb::GetExplodeScope() {
    std::vector<Slot*> scope;
    if (!slot) return scope;
    for (const auto& [side, near] : slot->nearSlot)
        if (side != Side::Null && near && near->isActiveSlot) scope.push_back(near);
    return scope;
}

void HorVCrossGrayBomb::Initialize() {
    BombChip::Initialize();
    const int direction = LevelHelper::Inst()->rocketDirection;
    if (direction == 1) {
        horizontal = true;
    } else if (direction == 2) {
        horizontal = false;
    } else {
        const float p = LevelDesign::selected ? LevelDesign::selected->rocketHorizontalProbability : 0.5f;
        horizontal = engine::Random::Value() < p;
    }
}

std::vector<Slot*> HorVCrossGrayBomb::GetExplodeScope() {
    std::vector<Slot*> scope;
    if (!slot) return scope;
    for (const auto& [at, cell] : Slot::allActive)
        if (cell != slot.Get() && (horizontal ? at.y == slot->y() : at.x == slot->x())) scope.push_back(cell);
    return scope;
}

}  // namespace Vexmor::GameCore
