#pragma once

#include <vector>

#include "board/ItemColor.h"
#include "engine/Routine.h"

class LevelDesign;
class SlotSettings;
class SlotContent;

namespace Vexmor::GameCore {

class Slot;
class IChip;

// Abilities a slot content may have.

class IColored {
public:
    virtual ~IColored() = default;
    virtual ItemColor color() const = 0;
    virtual void setColor(ItemColor color) = 0;
};

// Markers of a piece that chip generation may drop into the board by its element id; nothing
// reads them yet.
class IGenerated {};
class IGeneratedWithProbability {};

// The destroying flag is the content's own (ISlotContent::destroying).
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual engine::Routine Destroying() = 0;
    virtual int destroyReward() const = 0;
};

class IBomb : public IDestroyable {
public:
    virtual void Explode() = 0;
    virtual std::vector<Slot*> GetExplodeScope() = 0;
};

class ILayered {
public:
    virtual ~ILayered() = default;
    virtual int GetLayerCount() const = 0;
    virtual int layer() const = 0;
    virtual void setLayer(int layer) = 0;
    virtual void OnChangeLayer(int layer) = 0;
    virtual int destroyLayerReward() const = 0;
};

class IBigSize {
public:
    virtual ~IBigSize() = default;
    virtual int GetSize() const = 0;
};

class INeedToBeSetup {
public:
    virtual ~INeedToBeSetup() = default;
    virtual void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) = 0;
    virtual void OnSetup(Slot* slot) = 0;
};

class IDefaultSlotContent {
public:
    virtual ~IDefaultSlotContent() = default;
    virtual bool CanBeSetInNewSlot(const ::LevelDesign& design, const ::SlotSettings& settings) = 0;
};

class ISetRandomElementData {
public:
    virtual ~ISetRandomElementData() = default;
    virtual void OnSetupRandomElementInfo(Slot* slot, const ::SlotContent& record) = 0;
};

// A content that sets its own draw order from its row when it is attached to a cell.
class ISortingLayer {
public:
    // The sorting layer of the special chips.
    static constexpr const char* kChipsLayer = "Chips";

    virtual ~ISortingLayer() = default;
    virtual void sortingLayer(int layer) = 0;
};

// A special chip that can lead a mix with its own firing routine. secondChip is the partner (or
// null), clickChip the tapped chip (or null), combineSlots the tapped cluster's cells (or empty).
class IMixable {
public:
    virtual ~IMixable() = default;
    virtual int GetMixingLogicPriority() const = 0;
    virtual engine::Routine Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) = 0;
};

// Markers.
class IGoalExclusive {
public:
    virtual ~IGoalExclusive() = default;
};
class IShuffled {
public:
    virtual ~IShuffled() = default;
};

}  // namespace Vexmor::GameCore
