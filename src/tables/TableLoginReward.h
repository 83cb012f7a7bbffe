#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/LoginReward": the seven-day login calendar, by day.
class TableLoginReward final : public RowTable<TableLoginReward, int> {
public:
    int Id = 0;                           // day 1 to 7
    int Level = 0;
    std::optional<Dic_int_int> Rewards;   // goods id to count
    std::optional<std::string> GiftIcon;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableLoginReward::Id},
            Column{"Level", &TableLoginReward::Level},
            Column{"Rewards", &TableLoginReward::Rewards},
            Column{"GiftIcon", &TableLoginReward::GiftIcon},
        };
    }
};

}  // namespace Framework::Tables
