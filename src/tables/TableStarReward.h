#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/StarReward": the star chest's rewards, walked in file order.
class TableStarReward final : public RowTable<TableStarReward, int> {
public:
    int Id = 0;
    int LevelBottom = 0;
    int LevelTop = 0;                    // exclusive upper level
    std::optional<Dic_int_int> Rewards;  // goods id to count

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableStarReward::Id},
            Column{"LevelBottom", &TableStarReward::LevelBottom},
            Column{"LevelTop", &TableStarReward::LevelTop},
            Column{"Rewards", &TableStarReward::Rewards},
        };
    }
};

}  // namespace Framework::Tables
