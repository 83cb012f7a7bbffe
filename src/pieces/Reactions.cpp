/*
 * Builds the list of reactions that InstallPieceHooks hands to the level as
 * Reaction::makeReactions.
 */
#include "pieces/Reactions.h"

#include "pieces/BoxHoney.h"
#include "pieces/EggBulbWatermelon.h"
#include "pieces/PearlShell.h"
#include "pieces/DiscolorElement.h"
#include "pieces/Slime.h"
#include "pieces/RainbowSheepHorse.h"
#include "pieces/SodaBottles.h"

namespace Vexmor::GameCore {

// Makes new objects on each call, so a reaction keeps nothing from one list to the next. The
// position in the list is the running order; put a new kind where it should act, not simply at the
// end.
std::vector<std::shared_ptr<Reaction>> MakePieceReactions() {
    return {
        std::make_shared<IceReaction>(),
        std::make_shared<SlimeReaction>(),
        std::make_shared<ShellReaction>(),
        std::make_shared<PearlReaction>(),
        std::make_shared<RainbowSheepReaction>(),
        std::make_shared<SodaReaction>(),
        std::make_shared<SodaSameColorReaction>(),
        std::make_shared<EggReaction>(),
        std::make_shared<BoxReaction>(),
        std::make_shared<BulbReaction>(),
        std::make_shared<WatermelonReaction>(),
        std::make_shared<DiscolorElementReaction>(),
    };
}

}  // namespace Vexmor::GameCore
