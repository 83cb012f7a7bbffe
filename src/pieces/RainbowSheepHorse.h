#pragma once

#include <string>
#include <vector>

#include "board/IChip.h"
#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"
#include "pieces/LayeredPiece.h"
#include "level/Reaction.h"

class SlotContent;

namespace Vexmor::GameCore {

// A 2 x 2 blocker with three layers that only explosions and boosters take down, one layer per
// source and move. It sits on the top-left cell of its square; the template names its layer
// objects ("layerObjects", child paths): object i shows at i + 1 layers.
class RainbowSheep final : public IBlock, public LayeredPiece, public INeedToBeSetup, public IBigSize {
public:
    static constexpr int kLayers = 3;
    static constexpr int kBreakCue = 47;
    static constexpr int kLayerCue = 36;
    static constexpr float kCueTime = 1.5f;

    int _size = 2;
    // The sources that hit it during this move.
    std::vector<engine::Ref<ILiveContent>> privBombs;

    RainbowSheep() : LayeredPiece(kLayers) {}
    void Initialize() override;
    void Reset() override;
    bool CanItContainChip() override { return false; }
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;

    int GetSize() const override { return _size; }
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;
};

// A falling chip without a colour that any hit on its cell destroys.
class RainbowHorseChip final : public IChip,
                               public IDestroyable,
                               public INeedToBeSetup,
                               public IGeneratedWithProbability,
                               public IGenerated {
public:
    static constexpr int kBreakCue = 35;
    static constexpr float kCueTime = 1.5f;

    void Initialize() override;
    int destroyReward() const override { return 1; }
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot*, const ::SlotContent&) override {}
    void OnSetup(Slot*) override {}
};

// After a move: every sheep may be hit again by the sources of the last one.
class RainbowSheepReaction final : public Reaction {
public:
    engine::Routine React() override;
};

void RegisterRainbowSheepHorse();
// The sheep's level-file test: its square lies on the board and holds nothing else.
void InstallRainbowSheepChecks();

}  // namespace Vexmor::GameCore
