#pragma once

#include "board/IChip.h"
#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"

namespace Vexmor::GameCore {

// A falling chip that absorbs a number of matches next to it and breaks at the next one. The number
// is the template's `sign` (1 without one).
class StoneChip final : public IChip, public IDestroyable, public IGeneratedWithProbability, public IGenerated {
public:
    static constexpr int kDefaultCount = 1;

    // The matches next to it that the stone still absorbs.
    int destroyCount = kDefaultCount;

    void Reset() override;
    void Initialize() override;
    void OnKill() override;
    engine::Routine Destroying() override;
    int destroyReward() const override { return 1; }
    void OnChipDestroyed(ISlotContent* content);
};

// A blocker that ignores matches next to it and breaks at the first hit on its cell.
class IronBox final : public IBlock, public IDestroyable {
public:
    bool CanItContainChip() override { return false; }
    engine::Routine Destroying() override;
    int destroyReward() const override { return 1; }
};

// Lies over the chip of a cell and takes every hit meant for it; breaks at the first match next to it
// or the first hit on its cell.
class IronCage final : public ICage, public IDestroyable {
public:
    static constexpr int kBreakRow = 34;
    static constexpr float kBreakTime = 1.25f;

    void Initialize() override;
    void OnKill() override;
    bool CanItContainChip() override { return true; }
    engine::Routine Destroying() override;
    int destroyReward() const override { return 1; }
    void OnContentDestroyed(ISlotContent* content);
};

void RegisterStoneIronComponents();

}  // namespace Vexmor::GameCore
