#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Wheels": one cell of a prize wheel.
class TableWheels final : public RowTable<TableWheels, int> {
public:
    int Id = 0;
    int WheelId = 0;  // 1 daily, 2 free, 3 rewarded video
    int GoodsId = 0;
    int Num = 0;
    int Weight = 0;   // draw weight

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableWheels::Id},
            Column{"WheelId", &TableWheels::WheelId},
            Column{"GoodsId", &TableWheels::GoodsId},
            Column{"Num", &TableWheels::Num},
            Column{"Weight", &TableWheels::Weight},
        };
    }
};

}  // namespace Framework::Tables
