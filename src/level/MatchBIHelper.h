#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
// Today's day record is made first, even for a pair that counts nothing.
void GenerateMix(const Vexmor::GameCore::IChip* first, const Vexmor::GameCore::IChip* second, std::int32_t count);

// The kind a table names, letters in any case; nothing for a name of no kind.
std::optional<MatchBIType> ParseType(std::string_view name);
// As ParseType, but a missing or unknown name logs the error and reads None.
MatchBIType ParseTargetType(const std::optional<std::string>& name);

// Adds every entry of the attempt's tally into today's day record and empties the tally.
void SaveLevelBehaviour();
// The day record's count of the type under the date key; 0 when either is absent.
std::int32_t GetBehaviourCount(const std::string& dateKey, MatchBIType type);

}  // namespace MatchBIHelper
