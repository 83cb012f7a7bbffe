#pragma once

#include <memory>
#include <vector>

#include "level/Reaction.h"

namespace Vexmor::GameCore {

// The ice block's reaction: nothing to do after a move.
class IceReaction final : public Reaction {};

// One reaction of each reacting piece kind on the board, in the order they run after a move: ice,
// slime, shell, pearl, rainbow sheep, soda, same-colour soda, egg, box, bulb, watermelon, discolour.
// A kind joins the list at its place once its piece exists; today ice, egg, box, bulb and watermelon.
std::vector<std::shared_ptr<Reaction>> MakePieceReactions();

}  // namespace Vexmor::GameCore
