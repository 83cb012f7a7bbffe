#include "pieces/Reactions.h"

#include "pieces/BoxHoney.h"
#include "pieces/EggBulbWatermelon.h"

namespace Vexmor::GameCore {

std::vector<std::shared_ptr<Reaction>> MakePieceReactions() {
    return {
        std::make_shared<IceReaction>(),
        std::make_shared<EggReaction>(),
        std::make_shared<BoxReaction>(),
        std::make_shared<BulbReaction>(),
        std::make_shared<WatermelonReaction>(),
    };
}

}  // namespace Vexmor::GameCore
