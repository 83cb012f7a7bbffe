#include "pieces/Reactions.h"

#include "pieces/PearlShell.h"

namespace Vexmor::GameCore {

std::vector<std::shared_ptr<Reaction>> MakePieceReactions() {
    return {std::make_shared<IceReaction>(), std::make_shared<ShellReaction>(), std::make_shared<PearlReaction>()};
}

}  // namespace Vexmor::GameCore
