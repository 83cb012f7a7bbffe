#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/TutorialReward": one-time rewards for reaching a level.
class TableTutorialReward final : public RowTable<TableTutorialReward, int> {
public:
    int Id = 0;                          // player level
    std::optional<Dic_int_int> Rewards;  // goods id to count

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableTutorialReward::Id},
            Column{"Rewards", &TableTutorialReward::Rewards},
        };
    }
};

}  // namespace Framework::Tables
