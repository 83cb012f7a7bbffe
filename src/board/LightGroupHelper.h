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

    std::map<int, std::vector<Cell>> LightGroups;

    // Registers the cell in the group (open), making the group on first use.
    void Add(int groupId, const int2& cell) { LightGroups[groupId].push_back(Cell{cell, false}); }
};

}  // namespace Vexmor::GameCore
