/*
 * Adds play-behaviour counts to the tally that LevelHelper holds.
 */
#include "home/MatchBIHelper.h"

#include "level/LevelHelper.h"

void MatchBIHelper::GenerateBomb(MatchBIType type, std::int32_t count) {
    LevelHelper::Inst()->LevelBehaviour[type] += count;
}
