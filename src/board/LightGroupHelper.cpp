/*
 * Keeps the open or closed state of each light group's cells and sets off the group's hit once the
 * last open cell closes. Add fills the registry, CloseOne marks cells and removes finished groups.
 */
#include "board/LightGroupHelper.h"

#include <algorithm>

#include "board/FieldAssistant.h"

namespace Vexmor::GameCore {

void LightGroupHelper::Add(int groupId, const int2& cell) {
    auto& cells = LightGroups[groupId];
    auto it = std::find_if(cells.begin(), cells.end(), [&](const Cell& c) { return c.position == cell; });
    if (it == cells.end())
        cells.push_back(Cell{cell, false});
    else
        it->closed = false;
}

void LightGroupHelper::CloseOne(const int2& cell) {
    for (auto group = LightGroups.begin(); group != LightGroups.end(); ++group) {
        auto& cells = group->second;
        auto it = std::find_if(cells.begin(), cells.end(), [&](const Cell& c) { return c.position == cell; });
        if (it == cells.end()) continue;
        it->closed = true;
        // In a group of two cells, closing the first returns here and closing the second goes on
        // to the hit.
        if (!std::all_of(cells.begin(), cells.end(), [](const Cell& c) { return c.closed; })) return;
        const int groupId = group->first;
        // Id and positions are copied out because erasing the group invalidates both cells and the
        // iterator.
        std::vector<int2> positions;
        positions.reserve(cells.size());
        for (const Cell& c : cells) positions.push_back(c.position);
        // Out of the registry first: the hits below may close cells again.
        LightGroups.erase(group);
        // Without a running field the group is still gone from the registry, but nothing is hit.
        if (FieldAssistant* field = FieldAssistant::main()) {
            field->HitSlots(positions, HitReason::LightGroup);
            field->DestroyLightGroupBg(groupId);
        }
        return;
    }
}

}  // namespace Vexmor::GameCore
