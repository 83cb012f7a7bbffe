#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/IChip.h"
#include "board/SlotContentBases.h"
#include "board/SlotContentInterfaces.h"
#include "board/int2.h"
#include "engine/Object.h"

class GeneratorGroup;
class ElementGroup;

namespace Vexmor::GameCore {

// An element code split into its element id and colour: a code of 1000 or below is a bare id
// (colour Unknown); above, id = code / 1000 and colour = code % 1000.
struct ElementCode {
    std::int32_t elementId = 0;
    ItemColor color = ItemColor::Unknown;
    static ElementCode Split(std::int32_t code);
};

// The column generator in the top cell of a column: drops the codes the refill pass hands it.
class SlotGenerator final : public ISlotModifier, public IDefaultSlotContent, public INeedToBeSetup {
public:
    static constexpr float kEntryHeight = 1.45f;
    static constexpr float kEntryGap = 1.3f;

    std::shared_ptr<::GeneratorGroup> generatorGroup;
    std::int32_t generatorGroupsIndex = 0;
    std::vector<ItemColor> charge;
    engine::Ref<IChip> chip;
    float delay = 0.1f;

    // Whether the cell record holds a "Generator".
    static bool IsTagVisible(const ::SlotSettings& cell);
    // Only in the top row of the design.
    bool CanBeSetInNewSlot(const ::LevelDesign& design, const ::SlotSettings& cell) override;
    // Takes the level's group of "generatorGroupsIndex" and registers for the cell's column.
    void OnSetupByContentInfo(Slot* slot, const ::SlotContent& record) override;
    void OnSetup(Slot*) override {}
    // Drops codes from the front of the list into the column until the cell holds a chip.
    void Routine(std::vector<std::int32_t>& elementIds);
};

// Exists only while the board is built: puts one element drawn from an element group in its cell.
class SlotElementGroup final : public ISlotModifier, public INeedToBeSetup {
public:
    std::shared_ptr<::ElementGroup> elementGroup;

    void Setup(Slot* target, const ::SlotContent* record) override;
    void OnSetupByContentInfo(Slot*, const ::SlotContent&) override {}
    void OnSetup(Slot*) override {}
};

// Per-cell generation permissions; the generators do not consult it.
class GeneratedChipController {
public:
    GeneratedChipController() = default;
    virtual ~GeneratedChipController() = default;
    virtual bool CanItBeGenerated(const int2& position) = 0;
};

}  // namespace Vexmor::GameCore
