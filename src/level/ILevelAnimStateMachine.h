#pragma once

// The mascot's animation state machine as the level session drives it: started when play begins,
// exited when the session ends. The screens make it (LevelScene::NewLevelAnimStateMachine).
class ILevelAnimStateMachine {
public:
    virtual ~ILevelAnimStateMachine() = default;
    virtual void Start() = 0;
    virtual void Exit() = 0;
};
