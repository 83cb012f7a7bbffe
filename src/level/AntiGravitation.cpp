/*
 * Rebuilds the falling directions of the slots from the level's extension data, one named flag per
 * side.
 */
#include "level/AntiGravitation.h"

#include <string>
#include <utility>

#include "board/Side.h"
#include "board/Slot.h"

using Vexmor::GameCore::Side;
using Vexmor::GameCore::Slot;

void AntiGravitation::Setup(std::shared_ptr<LevelExtensionInfo> data) {
    static const std::pair<Side, const char*> kSides[] = {
        {Side::Right, "Right"}, {Side::Top, "Top"}, {Side::Left, "Left"}, {Side::Bottom, "Bottom"}};
    for (auto& [at, slot] : Slot::all) {
        if (!slot) continue;
        std::shared_ptr<SlotExtension> record = data ? data->GetSlot(at) : nullptr;
        // Cleared before the record check, so a slot without a record loses its earlier directions
        // too.
        slot->falling.Clear();
        if (!record) continue;
        for (const auto& [side, name] : kSides) {
            const LevelParameter* flag = FindParameter(record->parameters, name);
            if (flag && flag->Bool()) slot->falling.Set(side, nullptr);
        }
        // Runs once all the sides are entered, since they are set with no slot.
        slot->CulculateFallingSlot();
    }
}
