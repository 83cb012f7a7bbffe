#pragma once

#include <memory>

#include "level/ISessionAssistant.h"

class LevelDesign;
class SessionInfo;

// The level scene's entry and exit for a session: makes the session state current, starts its rule,
// runs the column refill (the generator members of BoardSessionAssistant) and clears the board when
// the session ends.
class SessionAssistant final : public ISessionAssistant {
public:
    static SessionAssistant* main() { return dynamic_cast<SessionAssistant*>(ISessionAssistant::main()); }

    // Starts the level manager's current design, when there is one.
    static void Initialize();
    // A session still on the board (a level started again without its quit) is ended first, as a
    // quit would, so its board, generators and reservations do not carry over to the new one.
    void StartSession(const std::shared_ptr<LevelDesign>& design) override;
    // A null session is made from LevelDesign::selected.
    void StartSession(std::shared_ptr<SessionInfo> session);
    void Quit() override;

private:
    // Quit without forgetting the selected design.
    void EndSession();
};
