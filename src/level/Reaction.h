#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace Vexmor::GameCore {

enum class ReactionType : std::int32_t { Move = 1, Match = 2 };
// What a reaction routine may yield; the level ignores it.
enum class ReactionResult : std::int32_t { Gravity = 0, GravityAndRepeate = 1, Complete = 2 };

// One kind of piece's reaction after a move. The level runs each React to its end at once.
class Reaction {
public:
    virtual ~Reaction() = default;
    // Sort key of the list; lower runs first.
    virtual int GetPriority() const { return 1; }
    virtual engine::Routine React() { return Nothing(); }
    virtual ReactionType GetReactionType() const { return ReactionType::Move; }
    virtual bool IsSuitable() const { return true; }

    // One of each reacting piece kind, by priority, keeping the list order among equals.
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
