/*
 * Holds one id per named role instead of rows: a macro list names the roles, and expanding it with
 * two different macros gives the members and the matching Columns() list.
 */
#pragma once

#include <tuple>

#include "tables/SingleTable.h"

// The values of "Table/MatchElementId", in reading order.
#define CHIPFALL_TABLE_MATCH_ELEMENT_ID_VALUES(V) \
    V(int, Generator) \
    V(int, IngredientHolder) \
    V(int, ElementGroup) \
    V(int, SimpleChip) \
    V(int, Box) \
    V(int, BigIngredient) \
    V(int, Ingredient) \
    V(int, Balloon) \
    V(int, TriggerChip) \
    V(int, HorVGrayBomb) \
    V(int, GrayBomb) \
    V(int, DiscoBomb) \
    V(int, Slime) \
    V(int, IronCage) \
    V(int, Bubble) \
    V(int, ColorBalloon) \
    V(int, RainbowHorseChip) \
    V(int, RainbowSheep) \
    V(int, IronBox) \
    V(int, ColorBox) \
    V(int, CanTower) \
    V(int, Egg) \
    V(int, Shell) \
    V(int, SodaBottle) \
    V(int, Watermelon) \
    V(int, Bulb) \
    V(int, BubbleFishTriggerChip) \
    V(int, HoneyPot) \
    V(int, Honey) \
    V(int, PearlChip) \
    V(int, LightGroup)

namespace Framework::Tables {

// "Table/MatchElementId": the element ids the program needs by role.
class TableMatchElementId final : public SingleTable<TableMatchElementId> {
public:
    // Declares one int per entry of the list. To add a role, add a V line there and not a member
    // here, otherwise Columns() would not know the new value.
    CHIPFALL_TABLE_MATCH_ELEMENT_ID_VALUES(CHIPFALL_TABLE_VALUE)

    static constexpr auto Columns() { return std::tuple{CHIPFALL_TABLE_MATCH_ELEMENT_ID_VALUES(CHIPFALL_TABLE_COLUMN)}; }
};

}  // namespace Framework::Tables
