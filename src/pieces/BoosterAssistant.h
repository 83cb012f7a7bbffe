#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/IBoosterAssistant.h"

namespace Vexmor::GameCore {

class IBooster;

// Runs the boosters the session queued.
class BoosterAssistant final : public IBoosterAssistant {
public:
    static BoosterAssistant* main() { return dynamic_cast<BoosterAssistant*>(IBoosterAssistant::main()); }

    // Extra moves are added; other kinds come with their pieces.
    engine::Routine Run(std::vector<engine::Ref<IBooster>> boosters) override;
};

}  // namespace Vexmor::GameCore
