/*
 * Holds one set of named constants instead of rows: a single macro list names the values, and the
 * class expands it twice, once to declare the members and once to build Columns().
 */
#pragma once

#include <tuple>

#include "tables/SingleTable.h"

// The values of "Table/GameConst", in reading order.
#define CHIPFALL_TABLE_GAME_CONST_VALUES(V) \
    V(int, GameStartTime) \
    V(int, levelMax) \
    V(int, default_coin) \
    V(int, default_life) \
    V(int, life_time) \
    V(int, reward_bind_fb) \
    V(int, star_box_cost) \
    V(int, mult_destroy_score) \
    V(int, continuedWin_maxBouns) \
    V(int, FreeWheelRecoverTime) \
    V(int, FreeWheelCostCoin) \
    V(int, AdWheelCountOneDay) \
    V(int, DailyAdWheelCountOneDay) \
    V(int, FirstSalePromotionProductId) \
    V(int, ShowDailyTargetLevel) \
    V(int, PersonalStarRaceOpenLevel) \
    V(int, continuedWin_unlockLevel) \
    V(int, dailyWheel_unlockLevel) \
    V(int, ShowFirstSalePromotionLevel) \
    V(int, notPopContinueWinPanelAfterThisLevel) \
    V(int, adPlayCountOneDay) \
    V(int, adplay_unlockLevel) \
    V(int, popRateUsPanel) \
    V(int, popRateUsLevel)

namespace Framework::Tables {

// "Table/GameConst": the tuning constants; the server may replace them at start-up through Init(tableStr).
class TableGameConst final : public SingleTable<TableGameConst> {
public:
    // One V(int, name) line yields both the member and its column, so the two cannot drift apart.
    // The list is one macro, so every line but the last needs its trailing backslash.
    CHIPFALL_TABLE_GAME_CONST_VALUES(CHIPFALL_TABLE_VALUE)

    static constexpr auto Columns() { return std::tuple{CHIPFALL_TABLE_GAME_CONST_VALUES(CHIPFALL_TABLE_COLUMN)}; }
};

}  // namespace Framework::Tables
