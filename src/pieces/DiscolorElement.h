#pragma once

#include <memory>
#include <string>

#include "board/DiscolorElementExtension.h"
#include "board/IChip.h"
#include "board/ItemColor.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Routine.h"
#include "level/Reaction.h"

namespace Vexmor::GameCore {

// A falling chip whose colour changes after every move, to the next colour of a cycle or to one
// drawn by weights. It breaks when a chip of its colour is matched next to it.
class DiscolorElement final : public IChip,
                              public IDestroyable,
                              public INeedToBeSetup,
                              public IGeneratedWithProbability,
                              public IGenerated,
                              public IColored {
public:
    // Position of the next colour in the cycle.
    int index = 0;
    // The settings; null for an element placed during play, which keeps its first colour.
    std::shared_ptr<DiscolorElementExtension> discolorData;
    // Set when it hit itself during the move.
    bool alreadyDiscolor = false;

    ItemColor color() const override { return _color; }
    // Does not recolour the object; ISlotContent::Repaint does both.
    void setColor(ItemColor value) override { _color = value; }

    void Reset() override;
    void Initialize() override;
    void OnKill() override;
    engine::Routine Destroying() override { co_return; }
    int destroyReward() const override { return 1; }
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot* slot) override;
    // The goal icon never shows the element's colour.
    std::string GetGoalIconName(const std::string& name, ItemColor) override {
        return IChip::GetGoalIconName(name, ItemColor::Unknown);
    }

    // A chip of its colour matched in its cell or next to it hits its cell, once per move.
    void OnChipDestroyed(ISlotContent* content);
    // Moves on to the next colour; returns the colour it shows.
    ItemColor ElementDiscolor();

private:
    // The colour at index, and index one further round the cycle; nothing without a usable cycle.
    void NextOfCycle();
    void DrawFromGroup();

    ItemColor _color = ItemColor::Unknown;
};

// After a move every discolour element that is the top content of an active cell takes its next
// colour, and the board's hints are worked out again.
class DiscolorElementReaction final : public Reaction {
public:
    engine::Routine React() override;

private:
    static engine::Routine Recolour();
};

}  // namespace Vexmor::GameCore
