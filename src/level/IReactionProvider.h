#pragma once

#include <functional>

#include "engine/Routine.h"

namespace pugi {
class xml_node;
}

// Gives the level rule one more reaction routine to run after each move.
class IReactionProvider {
public:
    virtual ~IReactionProvider() = default;
    virtual std::function<engine::Routine()> GetReactorLogic() = 0;
    virtual void Serialize(pugi::xml_node element) = 0;
    virtual void Deserizalie(pugi::xml_node element) = 0;
};
