/*
 * Runs queued actions one at a time from the front of a list. EnQueue makes room by priority and
 * hooks the new action's OnExit; Update enters and updates the head; when that action calls Exit,
 * the hook leads to OnActionExit, which unlinks it, so the next Update starts its successor.
 */
#include "core/ActionQueue.h"

#include <vector>

void BaseAction::Enter() { running = true; }

void BaseAction::Exit() {
    // OnExit may drop the queue's reference, the last one.
    auto keep = weak_from_this().lock();
    if (OnExit) {
        // Called through a copy, so a callback that replaces or clears OnExit does not destroy the
        // function being run.
        auto onExit = OnExit;
        onExit(*this);
    }
    running = false;
}

ActionQueue::ActionQueue() : self_(std::make_shared<ActionQueue*>(this)) {}

bool ActionQueue::EnQueue(const std::shared_ptr<BaseAction>& action) {
    if (!action) return false;
    // Checked before anything is dropped, so a refused action leaves the queue as it was.
    for (auto& queued : actionsQueue)
        if (queued && queued->actionType == action->actionType) return false;

    std::vector<std::shared_ptr<BaseAction>> dropped;
    for (auto it = actionsQueue.end(); it != actionsQueue.begin();) {
        --it;
        if (!*it) {
            it = actionsQueue.erase(it);
        } else if ((*it)->Priority <= action->Priority) {
            // With priorities 5, 3, 1 queued, a new 3 drops the 1 and the old 3 and leaves 5, 3.
            dropped.push_back(*it);
            it = actionsQueue.erase(it);
        }
    }
    // Exits run once the queue is consistent, in case one enqueues again.
    for (auto& old : dropped) {
        if (!old->running) continue;
        old->OnExit = nullptr;
        old->Exit();
    }

    actionsQueue.push_back(action);
    std::weak_ptr<ActionQueue*> queue = self_;
    action->OnExit = [queue](BaseAction& exiting) {
        if (auto self = queue.lock()) (*self)->OnActionExit(exiting);
    };
    return true;
}

void ActionQueue::Update() {
    while (!actionsQueue.empty() && !actionsQueue.front()) actionsQueue.pop_front();
    if (actionsQueue.empty()) return;
    // A shared copy, because Exit inside Enter or Update erases the list's own reference.
    std::shared_ptr<BaseAction> head = actionsQueue.front();
    if (!head->running) head->Enter();
    // Asked again because Enter may already have finished the action.
    if (head->running) head->Update();
}

bool ActionQueue::isRunning() const {
    return !actionsQueue.empty() && actionsQueue.front() && actionsQueue.front()->running;
}

void ActionQueue::OnActionExit(BaseAction& action) {
    for (auto it = actionsQueue.begin(); it != actionsQueue.end(); ++it) {
        if (it->get() == &action) {
            actionsQueue.erase(it);
            return;
        }
    }
}
