#pragma once

#include <optional>
#include <vector>

#include "board/SceneAssistant.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/PlayingMode.h"

namespace Vexmor::GameCore {

class IBooster;

// The level scene's booster runner as the level rule and the boosters see it; BoosterAssistant is the
// one kind.
class IBoosterAssistant : public SceneAssistant<IBoosterAssistant> {
public:
    // While set, the rule answers this mode instead of Booster (the shuffle booster's Gravity).
    std::optional<PlayingMode> boosterMode;
    // The booster object that is running; null between runs.
    engine::Ref<IBooster> currentLogic;
    // Set by Cancel; the rule reads it once the queue has run and clears it around Booster mode.
    bool CancelBooster = false;

    // Runs the queue's entries one after the other; the count is read again before every entry, so
    // the queue must outlive the run (it is the session's).
    virtual engine::Routine Run(std::vector<engine::Ref<IBooster>>& boosters) = 0;
    // Marks the cancel and cancels a running multiple-use booster.
    virtual void Cancel() = 0;
};

}  // namespace Vexmor::GameCore
