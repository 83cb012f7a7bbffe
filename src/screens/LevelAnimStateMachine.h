#pragma once

#include "level/ILevelAnimStateMachine.h"

// The mascot's animation state machine of a level; the session starts it when play begins and
// exits it when the session ends.
class LevelAnimStateMachine : public ILevelAnimStateMachine {
public:
    void Start() override { running_ = true; }
    void Exit() override { running_ = false; }
    bool Running() const { return running_; }

private:
    bool running_ = false;
};
