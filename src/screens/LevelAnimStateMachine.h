#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "level/ILevelAnimStateMachine.h"
#include "screens/StateMachine.h"

enum class LevelAnimStateType : int {
    Win = 0,
    Look = 1,
    Fail = 2,
    Last5Moevs = 3,
    UseBooster = 4,
    Idle = 5,
    End = 6,
};

// The mascot of the level's top bar: idles, looks at a tapped special chip, fights on a booster
// launch, cheers when the goals are complete and trembles while fewer than six moves are left.
class LevelAnimStateMachine final : public StateMachine<LevelAnimStateType>, public ILevelAnimStateMachine {
public:
    using eStateType = LevelAnimStateType;
    static const std::vector<StateRelation<eStateType>> GameStateRelations;

    LevelAnimStateMachine();
    ~LevelAnimStateMachine() override;

    std::unique_ptr<IState<eStateType>> NewState(eStateType type) override;
    void Start() override;
    void Exit() override;
    bool Running() const { return running_; }

    // Plays on the level screen's top bar; a finished one-shot returns to the next state.
    void PlayDogAnim(const std::string& name, bool loop, bool nextWhenDone);

private:
    void OnMoveCountChange(const std::any&);
    void OnBoosterLaunch(const std::any&);
    void OnLevelComplete(const std::any&);
    void OnClickBomb(const std::any&);
    void Subscribe(bool on);

    bool running_ = false;
    // Finish callbacks reach the machine only while it lives.
    std::shared_ptr<LevelAnimStateMachine*> alive_;
};

std::string LevelAnimStateTypeName(LevelAnimStateType type);
