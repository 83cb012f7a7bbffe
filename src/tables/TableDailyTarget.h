#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/DailyTarget": the daily targets, one per day slot.
class TableDailyTarget final : public RowTable<TableDailyTarget, int> {
public:
    int Id = 0;
    int Index = 0;                                // day slot, from 1
    std::optional<std::string> TargetType;        // a MatchBIType name, any case
    std::optional<std::string> Icon;
    int GoalNum = 0;
    std::optional<std::string> TitleTxtId;        // language id
    std::optional<std::string> descriptionTxtId;  // language id, {0} takes GoalNum
    std::optional<Dic_int_int> Rewards;           // goods id to count

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableDailyTarget::Id},
            Column{"Index", &TableDailyTarget::Index},
            Column{"TargetType", &TableDailyTarget::TargetType},
            Column{"Icon", &TableDailyTarget::Icon},
            Column{"GoalNum", &TableDailyTarget::GoalNum},
            Column{"TitleTxtId", &TableDailyTarget::TitleTxtId},
            Column{"descriptionTxtId", &TableDailyTarget::descriptionTxtId},
            Column{"Rewards", &TableDailyTarget::Rewards},
        };
    }
};

}  // namespace Framework::Tables
