#pragma once

#include <memory>

#include "board/SceneAssistant.h"

class LevelDesign;
class SessionInfo;

// The level scene's entry point for a session: makes the session state current and starts its rule.
class SessionAssistant final : public Vexmor::GameCore::SceneAssistant<SessionAssistant> {
public:
    // Starts the level manager's current design, when there is one.
    void Initialize();
    void StartSession(const std::shared_ptr<LevelDesign>& design);
    // A null session is made from LevelDesign::selected.
    void StartSession(std::shared_ptr<SessionInfo> session);
};
