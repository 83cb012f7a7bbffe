#pragma once

#include <optional>
#include <vector>

#include "board/SceneAssistant.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/PlayingMode.h"

namespace Vexmor::GameCore {

class IBooster;

// Runs the boosters the session queued.
class BoosterAssistant final : public SceneAssistant<BoosterAssistant> {
public:
    // Set by a booster the player backed out of.
    bool CancelBooster = false;
    // A mode of the booster's own while it runs.
    std::optional<PlayingMode> boosterMode;

    // Runs each queued booster in turn. Extra moves are added; other kinds come with their pieces.
    engine::Routine Run(std::vector<engine::Ref<IBooster>> boosters);
};

}  // namespace Vexmor::GameCore
