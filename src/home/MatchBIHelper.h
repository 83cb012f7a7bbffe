#pragma once

#include <cstdint>

// The play behaviours the daily target counts, tallied per level attempt in LevelHelper.
class MatchBIHelper final {
public:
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

    // Adds count to this attempt's tally of the type, the entry made at 0.
    static void GenerateBomb(MatchBIType type, std::int32_t count);
};
