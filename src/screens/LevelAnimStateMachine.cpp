/*
 * Turns level events into mascot animations. While the machine runs, four event handlers ask for a
 * state, and that state's Enter calls PlayDogAnim, which reaches the top bar through LevelStart
 * and the level screen. One-shot animations carry a callback that moves on along
 * GameStateRelations when they finish; the looping ones, Idle and Last5Moevs, stay until another
 * event changes the state. Start connects the handlers, and Exit or the destructor disconnects
 * them.
 */
#include "screens/LevelAnimStateMachine.h"

#include <stdexcept>

#include "core/EventManager.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "screens/LevelStart.h"
#include "screens/LevelTop.h"
#include "screens/UILevelMenu.h"

namespace {

using Type = LevelAnimStateType;

// Every state can be entered and does nothing on exit or update; Enter plays its animation.
class AnimState : public IState<Type> {
public:
    // The machine is kept as a plain pointer: states are built by the machine's own NewState and
    // call back into it on Enter.
    AnimState(LevelAnimStateMachine* machine, Type type) : _stateMachine(machine), type_(type) {}
    Type StateType() const override { return type_; }
    bool CanEnter() override { return true; }
    void Exit() override {}
    void Update() override {}

protected:
    LevelAnimStateMachine* _stateMachine;

private:
    Type type_;
};

class GameWinState final : public AnimState {
public:
    explicit GameWinState(LevelAnimStateMachine* m) : AnimState(m, Type::Win) {}
    void Enter() override { _stateMachine->PlayDogAnim("Excited", false, true); }
};

class GameLookState final : public AnimState {
public:
    explicit GameLookState(LevelAnimStateMachine* m) : AnimState(m, Type::Look) {}
    void Enter() override { _stateMachine->PlayDogAnim("Look", false, true); }
};

// Starts no animation and queues no callback, so this state does not move on by itself.
class GameFailState final : public AnimState {
public:
    explicit GameFailState(LevelAnimStateMachine* m) : AnimState(m, Type::Fail) {}
    void Enter() override {}
};

class GameLast5MovesState final : public AnimState {
public:
    explicit GameLast5MovesState(LevelAnimStateMachine* m) : AnimState(m, Type::Last5Moevs) {}
    void Enter() override { _stateMachine->PlayDogAnim("Feared_Loop", true, false); }
};

class GameUseBoosterState final : public AnimState {
public:
    explicit GameUseBoosterState(LevelAnimStateMachine* m) : AnimState(m, Type::UseBooster) {}
    void Enter() override { _stateMachine->PlayDogAnim("Fighting", false, true); }
};

class GameIdleState final : public AnimState {
public:
    explicit GameIdleState(LevelAnimStateMachine* m) : AnimState(m, Type::Idle) {}
    void Enter() override { _stateMachine->PlayDogAnim("Idle", true, false); }
};

// The previous animation keeps playing.
class GameEndState final : public AnimState {
public:
    explicit GameEndState(LevelAnimStateMachine* m) : AnimState(m, Type::End) {}
    void Enter() override {}
};

LevelTop* Top() {
    // HasMain is asked first because main() logs an error when no LevelStart exists. Any missing
    // link of the chain gives null.
    if (!LevelStart::HasMain()) return nullptr;
    LevelStart* start = LevelStart::main();
    UILevelMenu* menu = start ? start->levelUI.Get() : nullptr;
    return menu ? menu->levelTop.Get() : nullptr;
}

}  // namespace

std::string LevelAnimStateTypeName(LevelAnimStateType type) {
    switch (type) {
        case Type::Win: return "Win";
        case Type::Look: return "Look";
        case Type::Fail: return "Fail";
        case Type::Last5Moevs: return "Last5Moevs";
        case Type::UseBooster: return "UseBooster";
        case Type::Idle: return "Idle";
        case Type::End: return "End";
    }
    // Reached for a value outside the enum: 9 cast to the type gives "9", which keeps NewState's
    // error message readable.
    return std::to_string(static_cast<int>(type));
}

// One successor per state. A finished Win, for example, goes to Idle; Idle itself loops without a
// callback, so its step to End is not taken by an animation ending.
const std::vector<StateRelation<LevelAnimStateType>> LevelAnimStateMachine::GameStateRelations = {
    {Type::Win, Type::Idle},        {Type::Look, Type::Idle},       {Type::Fail, Type::Idle},
    {Type::Last5Moevs, Type::Idle}, {Type::UseBooster, Type::Idle}, {Type::Idle, Type::End},
    {Type::End, Type::Idle},
};

LevelAnimStateMachine::LevelAnimStateMachine()
    : StateMachine<LevelAnimStateType>(GameStateRelations, Type::Idle),
      alive_(std::make_shared<LevelAnimStateMachine*>(this)) {
    // Called from this body because virtual calls already reach this class's NewState here; from
    // the base constructor they would not.
    Build();
}

LevelAnimStateMachine::~LevelAnimStateMachine() {
    // The bus holds listeners bound to this object, so a machine destroyed while running has to
    // take them back.
    if (running_) Subscribe(false);
    *alive_ = nullptr;
}

std::unique_ptr<IState<LevelAnimStateType>> LevelAnimStateMachine::NewState(eStateType type) {
    switch (type) {
        case Type::Win: return std::make_unique<GameWinState>(this);
        case Type::Look: return std::make_unique<GameLookState>(this);
        case Type::Fail: return std::make_unique<GameFailState>(this);
        case Type::Last5Moevs: return std::make_unique<GameLast5MovesState>(this);
        case Type::UseBooster: return std::make_unique<GameUseBoosterState>(this);
        case Type::Idle: return std::make_unique<GameIdleState>(this);
        case Type::End: return std::make_unique<GameEndState>(this);
    }
    throw std::invalid_argument("Error State Type: " + LevelAnimStateTypeName(type));
}

void LevelAnimStateMachine::Start() {
    StateMachine::Start();
    // running_ keeps a second Start from registering the handlers twice.
    if (!running_) Subscribe(true);
    running_ = true;
}

void LevelAnimStateMachine::Exit() {
    StateMachine::Exit();
    if (running_) Subscribe(false);
    running_ = false;
}

void LevelAnimStateMachine::Subscribe(bool on) {
    // Leaving makes no bus of its own when it is already gone.
    if (!on && !EventManager::Exists()) return;
    EventManager* events = EventManager::Inst();
    // One table serves both directions, so a handler added here is also removed on leaving.
    // Unsubscribing passes the same object and method pairs that were subscribed.
    const std::pair<EventManagerType, EventManager::Listener> handlers[] = {
        {EventManagerType::MoveCountChange, {this, &LevelAnimStateMachine::OnMoveCountChange}},
        {EventManagerType::BoosterLaunch, {this, &LevelAnimStateMachine::OnBoosterLaunch}},
        {EventManagerType::LevelComplete, {this, &LevelAnimStateMachine::OnLevelComplete}},
        {EventManagerType::ClickBomb, {this, &LevelAnimStateMachine::OnClickBomb}},
    };
    for (const auto& [key, listener] : handlers) {
        if (on)
            events->Subscribe(key, listener);
        else
            events->Unsubscribe(key, listener);
    }
}

// Pass nextWhenDone together with loop false: LevelTop drops the callback of a looping animation.
// Without a top bar nothing is queued, and the state stays until another event.
void LevelAnimStateMachine::PlayDogAnim(const std::string& name, bool loop, bool nextWhenDone) {
    LevelTop* top = Top();
    if (!top) return;
    std::function<void()> done;
    if (nextWhenDone) {
        // The callback owns a copy of the shared cell, not the machine. The destructor nulls the
        // cell, so an animation finishing later finds null and does nothing.
        done = [alive = alive_] {
            if (*alive) (*alive)->EnterNextState();
        };
    }
    top->PlayDogAnim(name, loop, std::move(done));
}

// With 5 moves left and goals open, the machine enters Last5Moevs; at 4 it is already there and
// the loop is not restarted. If moves are added and the count rises to 10, it goes back to Idle,
// but a state other than Last5Moevs is left alone. A booster animation ending at 3 moves leads to
// Idle first, and the next count change brings the trembling back.
void LevelAnimStateMachine::OnMoveCountChange(const std::any&) {
    SessionInfo* session = SessionInfo::current();
    if (!session) return;
    const PlayingMode mode = session->rule ? session->rule->GetMode() : PlayingMode::NA;
    // Counts that change during the bonus or after a win must not replace the current animation.
    if (mode == PlayingMode::Bonus || mode == PlayingMode::YouWin) return;
    const bool scared = CurrentState() && CurrentState()->StateType() == Type::Last5Moevs;
    if (session->GetMovesCount() < 6) {
        if (!scared && !session->IsCompleteTarget()) Enter(Type::Last5Moevs);
    } else if (scared) {
        Enter(Type::Idle);
    }
}

void LevelAnimStateMachine::OnBoosterLaunch(const std::any&) { Enter(Type::UseBooster); }

void LevelAnimStateMachine::OnLevelComplete(const std::any&) { Enter(Type::Win); }

void LevelAnimStateMachine::OnClickBomb(const std::any&) { Enter(Type::Look); }
