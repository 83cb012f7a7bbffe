#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/LevelInfo": level number to level file and flags.
class TableLevelInfo final : public RowTable<TableLevelInfo, int> {
public:
    int Id = 0;          // level number
    int fileId = 0;      // number of the level file
    int noCrown = 0;     // 1 or more: the level leaves the win streak alone
    int difficulty = 0;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableLevelInfo::Id},
            Column{"fileId", &TableLevelInfo::fileId},
            Column{"noCrown", &TableLevelInfo::noCrown},
            Column{"difficulty", &TableLevelInfo::difficulty},
        };
    }
};

}  // namespace Framework::Tables
