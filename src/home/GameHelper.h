#pragma once

#include <utility>
#include <vector>

#include "core/Singletons.h"
#include "core/TableCells.h"
#include "engine/Routine.h"

// Goods earned away from the home screen, credited at the next home entry.
class GameHelper final : public D_Singleton<GameHelper> {
public:
    // Goods id to count, in the order the goods first arrived.
    std::vector<std::pair<int, int>> addGoodsAtHome;

    // Adds to the goods' pending count (an absent id counts as 0).
    static void AddHomeGoods(int goodsId, int value);
    static void AddHomeGoods(const Dic_int_int& goods);
    // Credits the pending goods in arrival order: coins fly into the top bar's coin item and count
    // when they land (0.3 s apart), the rest at once. Coins count at once when the bar has no coin
    // item to fly to.
    static engine::Routine AddHomeFlyGoodsCoroutinue();
};
