#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace Vexmor::GameCore {

// One kind of piece's reaction after a move. The level runs each React to its end at once.
class Reaction {
public:
    virtual ~Reaction() = default;
    // Lower runs first.
    virtual int priority() const { return 0; }
    virtual engine::Routine React() { return Nothing(); }

    // One of each reacting piece kind, by priority. No reacting piece exists yet.
    static std::vector<std::shared_ptr<Reaction>> GetReactions();

private:
    static engine::Routine Nothing() { co_return; }
};

}  // namespace Vexmor::GameCore
