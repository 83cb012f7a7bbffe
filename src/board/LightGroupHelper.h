#pragma once

#include <map>
#include <vector>

#include "board/int2.h"

namespace Vexmor::GameCore {

// The light groups of a board: group id to its cells, each with a closed flag.
class LightGroupHelper final {
public:
    struct Cell {
        int2 position;
        bool closed = false;
    };

    // Cells in the order they were registered.
    std::map<int, std::vector<Cell>> LightGroups;

    // Registers the cell in the group (open), making the group on first use; a cell already in the
    // group is opened again, not added twice.
    void Add(int groupId, const int2& cell);
    // Closes the cell in the first group (by id) that holds it. When that closes the whole group, its
    // cells are hit with HitReason::LightGroup on the running field, its background goes and the
    // group leaves the registry. No other group is looked at.
    void CloseOne(const int2& cell);
};

}  // namespace Vexmor::GameCore
