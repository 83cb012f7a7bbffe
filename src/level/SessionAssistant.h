#pragma once

#include <cstdint>
#include <memory>

#include "board/SceneAssistant.h"

class LevelDesign;
class SessionInfo;

// The level scene's entry and exit for a session: makes the session state current, starts its rule,
// runs the column refill and clears the board when the session ends.
class SessionAssistant final : public Vexmor::GameCore::SceneAssistant<SessionAssistant> {
public:
    // Levels ended lost by giving up or with no way out.
    static inline std::int32_t SerialLoseCount = 0;

    // Starts the level manager's current design, when there is one.
    static void Initialize();
    void StartSession(const std::shared_ptr<LevelDesign>& design);
    // A null session is made from LevelDesign::selected.
    void StartSession(std::shared_ptr<SessionInfo> session);
    // Ends the session: the refill stops, the board and its contents go, the rule goes back to the cache.
    void Quit();
    // Called once by the session start: the extension budget, then the refill routine.
    void StartGenerator();
    void saveDropObj(int) {}
};
