#pragma once

#include "board/ISlotContent.h"
#include "engine/Object.h"

namespace Vexmor::GameCore {

// Takes the cell's place; one that can't hold a chip drops it.
class IBlock : public ISlotContent {
public:
    virtual bool CanItContainChip() = 0;
};

// Lies over the cell's chip; one that can't hold a chip drops chip and block.
class ICage : public ISlotContent {
public:
    virtual bool CanItContainChip() = 0;
};

// A modifier of the cell itself.
class ISlotModifier : public ISlotContent {};

// A modifier carried by a chip.
class IChipModifier : public ISlotContent {
public:
    engine::Ref<ISlotContent> slotContent;
};

}  // namespace Vexmor::GameCore
