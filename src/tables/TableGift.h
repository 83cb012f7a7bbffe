/*
 * Declares a row keyed by int that mixes plain text with two list columns, all bound to their JSON
 * keys in Columns().
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Gift": read by nothing.
class TableGift final : public RowTable<TableGift, int> {
public:
    int Id = 0;
    std::optional<std::string> GiftIcon;
    std::optional<std::string> GiftName;
    // Both lists are optional, so a list that was never set can be told from an empty one.
    std::optional<List_Triangle_int_int_int> GiftGoods;
    std::optional<std::vector<int>> RandomGiftGoods;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableGift::Id},
            Column{"GiftIcon", &TableGift::GiftIcon},
            Column{"GiftName", &TableGift::GiftName},
            Column{"GiftGoods", &TableGift::GiftGoods},
            Column{"RandomGiftGoods", &TableGift::RandomGiftGoods},
        };
    }
};

}  // namespace Framework::Tables
