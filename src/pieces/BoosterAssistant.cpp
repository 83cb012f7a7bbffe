#include "pieces/BoosterAssistant.h"

#include "level/SessionInfo.h"
#include "pieces/AddMoveBooster.h"

namespace Vexmor::GameCore {

engine::Routine BoosterAssistant::Run(std::vector<engine::Ref<IBooster>> boosters) {
    for (auto& booster : boosters) {
        auto* moves = dynamic_cast<AddMoveBooster*>(booster.Get());
        SessionInfo* session = SessionInfo::current();
        if (moves && session)
            for (int i = 0; i < moves->count; ++i) session->AddMove();
        co_yield engine::WaitFrame{};
    }
}

}  // namespace Vexmor::GameCore
