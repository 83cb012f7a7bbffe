#include "pieces/Reactions.h"

namespace Vexmor::GameCore {

std::vector<std::shared_ptr<Reaction>> MakePieceReactions() {
    return {std::make_shared<IceReaction>()};
}

}  // namespace Vexmor::GameCore
