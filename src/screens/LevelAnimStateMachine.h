#pragma once

// The mascot's animation state machine of a level; the session starts it when play begins and
// exits it when the session ends.
class LevelAnimStateMachine {
public:
    virtual ~LevelAnimStateMachine() = default;
    virtual void Start() { running_ = true; }
    virtual void Exit() { running_ = false; }
    bool Running() const { return running_; }

private:
    bool running_ = false;
};
