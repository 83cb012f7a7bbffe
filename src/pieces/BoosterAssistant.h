#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "level/IBoosterAssistant.h"

namespace Vexmor::GameCore {

class IBooster;

// Runs the boosters the session queued, each from a fresh object of the entry's template.
class BoosterAssistant final : public IBoosterAssistant {
public:
    static BoosterAssistant* main() { return dynamic_cast<BoosterAssistant*>(IBoosterAssistant::main()); }

    engine::Routine Run(std::vector<engine::Ref<IBooster>>& boosters) override;
    void Cancel() override;
};

}  // namespace Vexmor::GameCore
