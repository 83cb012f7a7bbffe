#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/LevelReward": the level chest's rewards, walked in file order.
class TableLevelReward final : public RowTable<TableLevelReward, int> {
public:
    int Id = 0;
    int Level = 0;                       // level at which the chest opens
    std::optional<Dic_int_int> Rewards;  // goods id to count

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableLevelReward::Id},
            Column{"Level", &TableLevelReward::Level},
            Column{"Rewards", &TableLevelReward::Rewards},
        };
    }
};

}  // namespace Framework::Tables
