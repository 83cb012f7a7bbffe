#pragma once

#include "board/IChip.h"
#include "board/SlotContentInterfaces.h"

namespace Vexmor::GameCore {

// A collectable piece that falls to the bottom and leaves the board.
class IngredientChip : public IChip {
public:
    bool isIngredient() const override { return true; }
    bool willBeCollected() override { return false; }
};

// The 2 x 2 ingredient.
class BigIngredientChip : public IngredientChip, public IBigSize {
public:
    int GetSize() const override { return 2; }
};

}  // namespace Vexmor::GameCore
