#pragma once

#include <cstdint>

#include "level/MatchBIType.h"

// The daily target's behaviour counter, fed by the level while it is played.
namespace MatchBIHelper {

// Adds count to this attempt's tally of the type, the entry made at 0.
void GenerateBomb(MatchBIType type, std::int32_t count);

}  // namespace MatchBIHelper

namespace Vexmor::GameCore {
class IChip;
}

namespace MatchBIHelper {

// Counts the mix of two special chips by their kinds, in either order; other pairs count nothing.
void GenerateMix(const Vexmor::GameCore::IChip* first, const Vexmor::GameCore::IChip* second, std::int32_t count);

}  // namespace MatchBIHelper
