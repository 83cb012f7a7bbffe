#pragma once

#include <optional>
#include <vector>

#include "board/SceneAssistant.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/PlayingMode.h"

namespace Vexmor::GameCore {

class IBooster;

// The level scene's booster runner as the level rule sees it; BoosterAssistant is the one kind.
class IBoosterAssistant : public SceneAssistant<IBoosterAssistant> {
public:
    // Set by a booster the player backed out of.
    bool CancelBooster = false;
    // A mode of the booster's own while it runs.
    std::optional<PlayingMode> boosterMode;

    // Runs each queued booster in turn.
    virtual engine::Routine Run(std::vector<engine::Ref<IBooster>> boosters) = 0;
};

}  // namespace Vexmor::GameCore
