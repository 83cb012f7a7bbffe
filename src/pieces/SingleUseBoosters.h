#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "level/IBooster.h"

namespace Vexmor::GameCore {

// Puts one special chip (line bomb, bomb or colour bomb) on a random plain chip, which gives it its
// colour; the pre-level and win-streak boosters.
class AddBombBooster final : public ISingleUseBooster {
public:
    // The match element of the chip to place; the template sets it.
    int matchElementId = -1;

    engine::Routine Logic() override;
    std::optional<std::string> FirstMessage() override { return std::nullopt; }
};

// Gives extra moves one by one over totalTime, then may place special chips.
class AddMoveBooster final : public ISingleUseBooster {
public:
    int movesCount = 5;
    std::vector<int> bombIds;
    float totalTime = 0.2f;
    float intervalTime = 0;

    engine::Routine Logic() override;
    std::optional<std::string> FirstMessage() override { return std::nullopt; }
};

}  // namespace Vexmor::GameCore
