#pragma once

#include <cstdint>

// The play behaviours the daily target counts, tallied per level attempt in LevelHelper. The helper's
// operations are in level/MatchBIHelper.h; the kinds stand alone so that the tally can name them.
namespace MatchBIHelper {

enum class MatchBIType : std::int32_t {
    None = 0,
    rocket = 1,
    bomb = 2,
    discobomb = 3,
    rocket_rocket = 4,
    rocket_bomb = 5,
    bomb_bomb = 6,
    discobomb_discobomb = 7,
    discobomb_rocket = 8,
    discobomb_bomb = 9,
    three_star = 10,
};

}  // namespace MatchBIHelper
