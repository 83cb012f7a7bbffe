#pragma once

#include <string>
#include <vector>

#include "board/IChip.h"
#include "board/ItemColor.h"
#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Object.h"
#include "pieces/LayeredPiece.h"

class SlotContent;

namespace engine {
class Node;
}

namespace Vexmor::GameCore {

class SetSpriteColor;

// A falling chip with layers: every matched chip next to it pops one. The template names its layer
// objects ("layerObjects", child paths): object i stands for i + 1 layers. A popped layer's object is
// put away (hidden and marked gone), so a balloon given back has all of them again.
class BalloonChip final : public IChip,
                          public LayeredPiece,
                          public INeedToBeSetup,
                          public IGeneratedWithProbability,
                          public IGenerated {
public:
    static constexpr int kMaxLayers = 3;
    static constexpr int kPopCue = 19;
    static constexpr float kPopTime = 2.0f;


    void Initialize() override;
    void OnKill() override;
    void Reset() override;

    int GetLayerCount() const override { return _layer; }
    int destroyReward() const override { return 1; }
    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}

    void OnChipDestroyed(ISlotContent* content);
    // Whether layer object i is still there (not popped).
    bool HasLayerObject(size_t i) const { return i < gone_.size() && !gone_[i]; }

private:
    void PutAway(size_t i);

    std::vector<bool> gone_;
};

// A falling chip of one colour that a matched chip of its colour next to it bursts.
class ColorBalloon final : public IChip,
                           public IDestroyable,
                           public INeedToBeSetup,
                           public IGeneratedWithProbability,
                           public IGenerated,
                           public IColored {
public:
    static constexpr int kPopCue = 26;
    static constexpr float kPopTime = 2.0f;

    ItemColor color() const override { return _color; }
    // Does not recolour the object; ISlotContent::Repaint does both.
    void setColor(ItemColor value) override { _color = value; }

    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    int destroyReward() const override { return 1; }
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;
    std::string GetGoalIconName(const std::string& name, ItemColor) override;

    void OnChipDestroyed(ISlotContent* content);

private:
    ItemColor _color = ItemColor::Unknown;
};

// A blocker of one colour with layers: every matched chip of its colour next to it takes one. It has a
// colour but is not coloured to the board: its cell reports none.
class ColorBox final : public IBlock, public LayeredPiece, public INeedToBeSetup {
public:
    static constexpr int kMaxLayers = 3;
    static constexpr int kBreakCue = 27;
    static constexpr int kCrackCue = 46;
    static constexpr float kCueTime = 1.25f;

    engine::Ref<SetSpriteColor> iconColor;

    void Initialize() override;
    void OnKill() override;
    void Reset() override;
    bool CanItContainChip() override { return false; }
    // Drops the source: a box takes every hit alike.
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;

    void OnChangeLayer(int layer) override;
    engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override;
    std::string GetGoalIconName(const std::string& name, ItemColor) override;

    ItemColor boxColor() const { return _color; }
    void OnContentDestroyed(ISlotContent* content);

private:
    void Recolour();

    ItemColor _color = ItemColor::Blue;
};

// The template fields of the three pieces.
void RegisterBalloons();
// Their level-file tests: a layer the template has, a colour of the level.
void InstallBalloonChecks();

}  // namespace Vexmor::GameCore
