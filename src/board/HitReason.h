#pragma once

#include <cstdint>

namespace Vexmor::GameCore {

// Why a content is hit.
enum class HitReason : std::int32_t {
    Unknown = 0,
    Matching = 1,
    LightGroup = 2,
    BombExplosion = 3,
    Reaction = 4,
    Booster = 5,
    Replace = 6,
};

}  // namespace Vexmor::GameCore
