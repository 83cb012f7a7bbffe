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

// A blocker with layers that a match next to it takes down, one layer per move at most. Its layer
// objects are named by the template ("layerObjects", child paths): object i shows at i + 1 layers.
class Sandwich : public IBlock, public LayeredPiece, public INeedToBeSetup {
public:
    static constexpr int kBreakCue = 21;
    static constexpr int kLayerCue = 22;
    static constexpr float kCueTime = 1.25f;

    bool alreadySubLayer = false;

    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    bool CanItContainChip() override { return false; }

    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}

    void OnContentDestroyed(ISlotContent* content);

};

// The wooden box, the one kind of sandwich a level places.
class Box final : public Sandwich {
public:
    static constexpr int kMaxLayers = 3;
};

// A blocker that the first match next to it breaks.
class Honey final : public IBlock, public IDestroyable {
public:
    static constexpr float kDestroyTime = 0.2f;

    void Initialize() override;
    void OnKill() override;
    bool CanItContainChip() override { return false; }
    int destroyReward() const override { return 1; }
    engine::Routine Destroying() override;

    void OnChipDestroyed(ISlotContent* content);
};

// A falling chip that the first match next to it breaks, leaving honey in its cell.
class HoneyPot final : public IChip, public IDestroyable {
public:
    static constexpr float kStepTime = 0.15f;

    void Initialize() override;
    void OnKill() override;
    int destroyReward() const override { return 3; }
    engine::Routine Destroying() override;

    void OnContentDestroyed(ISlotContent* content);
};

// After a move: every box may lose a layer again.
class BoxReaction final : public Reaction {
public:
    engine::Routine React() override;
};

// The template fields of the box, the honey and the honey pot.
void RegisterBoxHoney();
// The box's level-file test: "layer" within its template's layers.
void InstallBoxHoneyChecks();

}  // namespace Vexmor::GameCore
