#pragma once

#include <functional>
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

    // One of each reacting piece kind, by priority.
    static std::vector<std::shared_ptr<Reaction>> GetReactions();

    // The pieces fill these at start-up. Makes one reaction of each reacting piece kind, in list order;
    // unset, there is none.
    static inline std::function<std::vector<std::shared_ptr<Reaction>>()> makeReactions;
    // Clears the pieces' hit-during-the-move flags once a move's reactions have run; unset, nothing.
    static inline std::function<void()> clearCrushed;

private:
    static engine::Routine Nothing() { co_return; }
};

}  // namespace Vexmor::GameCore
