/*
 * Declares a row that pairs a coin price with a map of goods, so one bundle can hold several goods
 * kinds; Columns() binds the JSON keys.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/GoodsBundle": packs of goods bought with coins.
class TableGoodsBundle final : public RowTable<TableGoodsBundle, int> {
public:
    int Id = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Icon;
    // Test that it holds a value before walking it, since it starts out unset.
    std::optional<Dic_int_int> Content;  // goods id to count
    int Price = 0;                       // coins

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableGoodsBundle::Id},
            Column{"Name", &TableGoodsBundle::Name},
            Column{"Icon", &TableGoodsBundle::Icon},
            Column{"Content", &TableGoodsBundle::Content},
            Column{"Price", &TableGoodsBundle::Price},
        };
    }
};

}  // namespace Framework::Tables
