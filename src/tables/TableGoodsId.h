#pragma once

#include <tuple>

#include "tables/SingleTable.h"

// The values of "Table/GoodsId", in reading order.
#define CHIPFALL_TABLE_GOODS_ID_VALUES(V) \
    V(int, Coin) \
    V(int, Cash) \
    V(int, Energy) \
    V(int, Star) \
    V(int, InfiniteEnergy1H) \
    V(int, InfiniteEnergy6H) \
    V(int, InfiniteEnergy12H) \
    V(int, InfiniteEnergy24H) \
    V(int, Rocket) \
    V(int, Bomb) \
    V(int, RainbowBall) \
    V(int, Hammer) \
    V(int, Cropper) \
    V(int, Weight) \
    V(int, TNT) \
    V(int, Tornado) \
    V(int, Add5Moves)

namespace Framework::Tables {

// "Table/GoodsId": the goods ids the program needs by role.
class TableGoodsId final : public SingleTable<TableGoodsId> {
public:
    CHIPFALL_TABLE_GOODS_ID_VALUES(CHIPFALL_TABLE_VALUE)

    static constexpr auto Columns() { return std::tuple{CHIPFALL_TABLE_GOODS_ID_VALUES(CHIPFALL_TABLE_COLUMN)}; }
};

}  // namespace Framework::Tables
