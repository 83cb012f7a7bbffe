/*
 * Describes one row to RowTable, which loads the file on first access, fills a new object through
 * the member pointers in Columns() and then files it under its integer Id.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/CommonLevel": no registry instance. Every column is read even when its key is missing.
class TableCommonLevel final : public RowTable<TableCommonLevel, int, RowOptions{.testsKeys = false}> {
public:
    int Id = 0;
    std::optional<std::string> LevelPrefab;
    int TargetCount = 0;
    int Time = 0;
    int CoinReward = 0;
    std::optional<List_Triangle_int_int_int> GiftGoods;

    static constexpr auto Columns() {
        // Each name is looked up as a key in the row's JSON object, so renaming one here needs the
        // same change in the table file.
        return std::tuple{
            Column{"Id", &TableCommonLevel::Id},
            Column{"LevelPrefab", &TableCommonLevel::LevelPrefab},
            Column{"TargetCount", &TableCommonLevel::TargetCount},
            Column{"Time", &TableCommonLevel::Time},
            Column{"CoinReward", &TableCommonLevel::CoinReward},
            Column{"GiftGoods", &TableCommonLevel::GiftGoods},
        };
    }
};

}  // namespace Framework::Tables
