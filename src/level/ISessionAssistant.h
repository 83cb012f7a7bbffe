#pragma once

#include <cstdint>
#include <memory>

#include "board/BoardSessionAssistant.h"

class LevelDesign;

// The level scene's session assistant as the level rule and the level manager see it; SessionAssistant
// is the one kind.
class ISessionAssistant : public Vexmor::GameCore::BoardSessionAssistant {
public:
    static ISessionAssistant* main() { return dynamic_cast<ISessionAssistant*>(BoardSessionAssistant::main()); }

    // Levels ended lost by giving up or with no way out.
    static inline std::int32_t SerialLoseCount = 0;

    virtual void StartSession(const std::shared_ptr<LevelDesign>& design) = 0;
    // Ends the session: the refill stops, the board and its contents go, the rule goes back to the cache.
    virtual void Quit() = 0;
};
