#include "pieces/Reactions.h"

#include "pieces/PearlShell.h"
#include "pieces/DiscolorElement.h"
#include "pieces/Slime.h"

namespace Vexmor::GameCore {

std::vector<std::shared_ptr<Reaction>> MakePieceReactions() {
    return {
        std::make_shared<IceReaction>(),
        std::make_shared<SlimeReaction>(),
        std::make_shared<ShellReaction>(),
        std::make_shared<PearlReaction>(),
        std::make_shared<DiscolorElementReaction>(),
    };
}

}  // namespace Vexmor::GameCore
