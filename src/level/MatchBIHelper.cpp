#include "level/MatchBIHelper.h"

#include <utility>

#include "board/IChip.h"
#include "level/LevelHelper.h"
#include "tables/Table.h"

namespace MatchBIHelper {

void GenerateBomb(MatchBIType type, std::int32_t count) { LevelHelper::Inst()->LevelBehaviour[type] += count; }

}  // namespace MatchBIHelper

namespace MatchBIHelper {

void GenerateMix(const Vexmor::GameCore::IChip* first, const Vexmor::GameCore::IChip* second, std::int32_t count) {
    if (!first || !second) return;
    auto& ids = Table::MatchElementId;
    const int rocket = ids.HorVGrayBomb(), bomb = ids.GrayBomb(), disco = ids.DiscoBomb();
    const int a = first->elementId, b = second->elementId;
    auto pair = [a, b](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
    const std::pair<std::pair<int, int>, MatchBIType> kinds[] = {
        {{disco, rocket}, MatchBIType::discobomb_rocket}, {{disco, bomb}, MatchBIType::discobomb_bomb},
        {{disco, disco}, MatchBIType::discobomb_discobomb}, {{bomb, bomb}, MatchBIType::bomb_bomb},
        {{rocket, rocket}, MatchBIType::rocket_rocket},   {{bomb, rocket}, MatchBIType::rocket_bomb},
    };
    for (const auto& [kinds2, type] : kinds)
        if (pair(kinds2.first, kinds2.second)) {
            GenerateBomb(type, count);
            return;
        }
}

}  // namespace MatchBIHelper
