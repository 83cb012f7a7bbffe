#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Goods": every goods kind, by goods id.
class TableGoods final : public RowTable<TableGoods, int> {
public:
    int Id = 0;
    std::optional<std::string> Name;                 // language id
    std::optional<std::string> Icon;                 // sprite "goods_" + Icon
    std::optional<std::string> Prefab;               // booster object of the in-level button
    std::optional<std::string> AddBoosterLogicName;  // booster object when applied without a button
    int FrontBooster = 0;                            // 1: pre-level booster
    int MiddleBooster = 0;                           // 1: in-level booster
    int BackBooster = 0;
    int GoodsType = 0;                               // 1 booster, 2 lives, 3 coins
    int UnlockLevel = 0;
    std::optional<std::string> Des;                  // language id

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableGoods::Id},
            Column{"Name", &TableGoods::Name},
            Column{"Icon", &TableGoods::Icon},
            Column{"Prefab", &TableGoods::Prefab},
            Column{"AddBoosterLogicName", &TableGoods::AddBoosterLogicName},
            Column{"FrontBooster", &TableGoods::FrontBooster},
            Column{"MiddleBooster", &TableGoods::MiddleBooster},
            Column{"BackBooster", &TableGoods::BackBooster},
            Column{"GoodsType", &TableGoods::GoodsType},
            Column{"UnlockLevel", &TableGoods::UnlockLevel},
            Column{"Des", &TableGoods::Des},
        };
    }
};

}  // namespace Framework::Tables
