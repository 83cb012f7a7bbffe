#pragma once

#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "level/Reaction.h"

namespace Vexmor::GameCore {

// The spreading slime blocker: breaks at the first match next to it or the first hit on its cell.
class Slime final : public IBlock, public IDestroyable, public INeedToBeSetup, public IDefaultSlotContent {
public:
    // Effect-and-sound rows of its spreading and of its end.
    static constexpr int kSpreadRow = 40;
    static constexpr int kDestroyRow = 41;
    static constexpr float kCueSeconds = 1.2f;
    static constexpr float kGrowSeconds = 0.5f;

    // Set when slime was hit during a move; the level clears it after the move's reactions.
    static inline bool crushed = false;

    void Reset() override;
    void Initialize() override;
    void OnKill() override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    engine::Routine Destroying() override;
    int destroyReward() const override { return 1; }
    bool CanItContainChip() override { return false; }
    bool CanBeSetInNewSlot(const ::LevelDesign&, const ::SlotSettings&) override { return false; }
    void OnSetupByContentInfo(Slot*, const ::SlotContent&) override {}
    void OnSetup(Slot*) override {}

    // A chip matched in its cell or next to it hits the slime's cell.
    void OnChipDestroyed(ISlotContent* content);
    // Grows from nothing to its full size.
    void Grow();

private:
    engine::Tween grow_;
};

// After a move in which no slime was hit, slime spreads into one random free neighbouring cell.
class SlimeReaction final : public Reaction {
public:
    engine::Routine React() override;

private:
    static engine::Routine Spread();
};

}  // namespace Vexmor::GameCore
