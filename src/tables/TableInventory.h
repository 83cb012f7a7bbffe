#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Inventory": packs of the inventory screen and the lives panel.
class TableInventory final : public RowTable<TableInventory, int> {
public:
    int Id = 0;
    int GoodsId = 0;
    int Num = 0;
    int Price = 0;                           // coins
    std::optional<std::string> Discount;     // label, none when empty
    std::optional<std::string> Description;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableInventory::Id},
            Column{"GoodsId", &TableInventory::GoodsId},
            Column{"Num", &TableInventory::Num},
            Column{"Price", &TableInventory::Price},
            Column{"Discount", &TableInventory::Discount},
            Column{"Description", &TableInventory::Description},
        };
    }
};

}  // namespace Framework::Tables
