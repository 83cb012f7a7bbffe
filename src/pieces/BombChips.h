#pragma once

#include <vector>

#include "board/IChip.h"
#include "board/SlotContentInterfaces.h"

namespace Vexmor::GameCore {

// Base of the special chips a big group leaves. A match hit starts their destruction; setting them
// off on the board comes with their explosions.
class BombChip : public IChip, public IColored, public IBomb {
public:
    ItemColor color() const override { return _color; }
    void setColor(ItemColor value) override { _color = value; }
    void Reset() override {
        IChip::Reset();
        _color = ItemColor::Unknown;
    }
    int destroyReward() const override { return 1; }
    void Explode() override {}
    engine::Routine Destroying() override { co_return; }

private:
    ItemColor _color = ItemColor::Unknown;
};

// The bomb: its scope is the eight cells around it.
class GrayBomb final : public BombChip {
public:
    std::vector<Slot*> GetExplodeScope() override;
};

// The rocket: clears its row or its column.
class HorVCrossGrayBomb final : public BombChip {
public:
    // True: the row; false: the column.
    bool horizontal = true;
    void Initialize() override;
    std::vector<Slot*> GetExplodeScope() override;
};

}  // namespace Vexmor::GameCore
