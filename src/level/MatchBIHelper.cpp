#include "level/MatchBIHelper.h"

#include "level/LevelHelper.h"

namespace MatchBIHelper {

void GenerateBomb(MatchBIType type, std::int32_t count) { LevelHelper::Inst()->LevelBehaviour[type] += count; }

}  // namespace MatchBIHelper
