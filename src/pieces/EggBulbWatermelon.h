#pragma once

#include <string>
#include <vector>

#include "board/IChip.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"
#include "pieces/LayeredPiece.h"
#include "level/Reaction.h"

class SlotContent;

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace Vexmor::GameCore {

// A falling chip with layers that a match next to it takes down, one layer per move at most. The
// template names its layer objects ("layerObjects", child paths): object i shows while the chip has
// i + 1 layers.
class LayeredChip : public IChip, public LayeredPiece, public INeedToBeSetup {
public:

    void Initialize() override;
    void OnKill() override;
    void Reset() override;

    int GetLayerCount() const override { return _layer; }

    // The neighbour handler on the board's prepare-to-destroy event.
    virtual void OnContentDestroyed(ISlotContent* content) = 0;

protected:
    void ShowLayers(int layer);
    // The "layer" of a level-file record.
    static int LayerOf(const ::SlotContent& record);


private:
};

// Two layers and a colour: the first coloured chip matched next to it cracks it and gives it that
// chip's colour; then only a chip of that colour matched next to it breaks it.
class Egg final : public LayeredChip {
public:
    static constexpr int kMaxLayers = 2;
    static constexpr int kCrackCue = 28;
    static constexpr float kCrackTime = 1.0f;
    static constexpr int kHatchCue = 29;
    static constexpr float kHatchTime = 1.5f;
    static constexpr const char* kColourSprite = "Icon/layers/box1";

    // One sprite per chip colour, Red to Orange.
    std::vector<std::string> colorList;
    ItemColor eggColor = ItemColor::Unknown;
    bool alreadySub = false;

    void Initialize() override;
    void Reset() override;
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;
    void OnContentDestroyed(ISlotContent* content) override;

private:
    engine::Ref<engine::SpriteRenderer> colourSprite_;
    std::string templateSprite_;
};

// Loses a layer in every move with a match next to it; flickers at its last layer and breaks with a cue.
class Bulb final : public LayeredChip {
public:
    static constexpr int kMaxLayers = 3;
    static constexpr int kLastLayerCue = 45;
    static constexpr int kBreakCue = 24;
    static constexpr float kBreakTime = 1.25f;

    bool alreadySublayer = false;

    void Reset() override;
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}
    void OnContentDestroyed(ISlotContent* content) override;
};

// The bulb's rule without sounds or effects.
class Watermelon final : public LayeredChip {
public:
    static constexpr int kMaxLayers = 4;

    bool alreadySubOneLayer = false;

    void Reset() override;
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}
    void OnContentDestroyed(ISlotContent* content) override;
};

// After a move: the eggs on top of their active cells may crack again.
class EggReaction final : public Reaction {
public:
    engine::Routine React() override;
};

class BulbReaction final : public Reaction {
public:
    engine::Routine React() override;
};

class WatermelonReaction final : public Reaction {
public:
    engine::Routine React() override;
};

// The template fields of the three.
void RegisterEggBulbWatermelon();
// Their level-file tests: "layer" within the template's layers; an egg's colour one the level deals.
void InstallEggBulbWatermelonChecks();
// The problem with a record's "layer" when it names one outside 1..most, else empty.
std::string LayerProblem(const ::SlotContent& record, const char* piece, int most);

}  // namespace Vexmor::GameCore
