#include "pieces/NodeBomb.h"

#include "board/ItemColor.h"
#include "board/Slot.h"

namespace Vexmor::GameCore {

std::vector<Slot*> NodeGrayBomb::GetExplodeScope() {
    std::vector<Slot*> scope;
    for (const auto& [at, cell] : Slot::allActive) {
        IChip* chip = cell->chip();
        const IColored* c = chip ? chip->colored() : nullptr;
        if (chip && chip != this && c && ItemColorUtils::IsMatchWith(c->color(), color())) scope.push_back(cell);
    }
    return scope;
}

}  // namespace Vexmor::GameCore
