#pragma once

#include <functional>
#include <list>
#include <memory>

// A step of a queued sequence. Derived actions call Exit when they are done.
class BaseAction : public std::enable_shared_from_this<BaseAction> {
public:
    enum class ActionType { None = 0, AimOut = 1, AimIn = 2, Reload = 3, Draw = 4, Holster = 5 };

    BaseAction(int priority, ActionType type) : actionType(type), Priority(priority) {}
    virtual ~BaseAction() = default;

    virtual void Enter();
    // Calls OnExit with the action, then clears running.
    virtual void Exit();
    virtual void Update() {}

    ActionType actionType;
    int Priority;
    std::function<void(BaseAction&)> OnExit;
    bool running = false;
};

// Runs its head action each frame; an action leaves the queue when it exits.
class ActionQueue final {
public:
    ActionQueue();
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    // Refused when an action of the same type is queued. Drops every queued action of the same or a
    // lower priority, exiting a running one without its OnExit.
    bool EnQueue(const std::shared_ptr<BaseAction>& action);
    // Once per frame: enters the head if it is not running, then updates it.
    void Update();
    bool isRunning() const;
    void OnActionExit(BaseAction& action);

    const std::list<std::shared_ptr<BaseAction>>& Actions() const { return actionsQueue; }

private:
    std::list<std::shared_ptr<BaseAction>> actionsQueue;
    // Read by the actions' OnExit: an action that outlives its queue must not reach back into it.
    std::shared_ptr<ActionQueue*> self_;
};
