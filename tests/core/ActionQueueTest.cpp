/*
 * Exercises ActionQueue with actions that write their calls to a shared log, so the tests can
 * compare exact call order. EnQueue attaches an OnExit callback to an accepted action, Update
 * enters and updates the head, and the action's own Exit goes through that callback to leave the
 * queue. Priority and type decide at EnQueue what is refused, dropped or kept. BaseAction is also
 * tested without a queue, as is Locker, which counts repeated keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ActionQueue.h"
#include "core/Locker.h"

namespace {

using Type = BaseAction::ActionType;

// Records its calls; exits from its update once told to finish.
class Recorder final : public BaseAction {
public:
    // The log is kept by reference, so it has to outlive the action.
    Recorder(std::string name, int priority, Type type, std::vector<std::string>& log)
        : BaseAction(priority, type), name_(std::move(name)), log_(log) {}

    void Enter() override {
        log_.push_back("enter " + name_);
        BaseAction::Enter();
    }
    void Exit() override {
        // Logged before the base call, because the base Exit runs OnExit, which can take the
        // action out of its queue.
        log_.push_back("exit " + name_);
        BaseAction::Exit();
    }
    void Update() override {
        log_.push_back("update " + name_);
        // Exits from inside the queue's own Update, so the queue is changed while it is working on
        // its head.
        if (finish) Exit();
    }

    bool finish = false;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class ActionQueueTest : public ::testing::Test {
protected:
    std::shared_ptr<Recorder> Make(const std::string& name, int priority, Type type) {
        return std::make_shared<Recorder>(name, priority, type, log_);
    }
    std::vector<BaseAction*> Queued() const {
        std::vector<BaseAction*> out;
        for (auto& a : queue_.Actions()) out.push_back(a.get());
        return out;
    }

    // Declared before the queue so that it is destroyed after it; queued actions still refer to
    // the log.
    std::vector<std::string> log_;
    ActionQueue queue_;
};

}  // namespace

TEST_F(ActionQueueTest, SameTypeIsRefusedAndNothingChanges) {
    auto reload = Make("reload", 1, Type::Reload);
    ASSERT_TRUE(queue_.EnQueue(reload));
    queue_.Update();
    auto again = Make("again", 9, Type::Reload);
    EXPECT_FALSE(queue_.EnQueue(again));
    EXPECT_EQ(Queued(), std::vector<BaseAction*>{reload.get()});
    EXPECT_TRUE(reload->running);
    // A refused action is left untouched: it gets no callback, and its higher priority does not
    // help against the same type.
    EXPECT_FALSE(again->OnExit);
    EXPECT_FALSE(queue_.EnQueue(nullptr));
}

TEST_F(ActionQueueTest, HigherPriorityDropsLowerAndEqualAndKeepsHigher) {
    auto high = Make("high", 7, Type::Draw);
    auto equal = Make("equal", 5, Type::AimOut);
    auto low = Make("low", 3, Type::AimIn);
    // Added in falling priority, 7, 5, 3, so that none pushes out an earlier one. The incoming 5
    // later removes the 5 and the 3 and lines up behind the 7.
    for (auto& a : {high, equal, low}) ASSERT_TRUE(queue_.EnQueue(a));
    queue_.Update();
    log_.clear();

    auto incoming = Make("incoming", 5, Type::Holster);
    EXPECT_TRUE(queue_.EnQueue(incoming));
    EXPECT_EQ(Queued(), (std::vector<BaseAction*>{high.get(), incoming.get()}));
    EXPECT_TRUE(log_.empty()) << "dropped actions that never ran are not exited";
    EXPECT_TRUE(high->running);
    EXPECT_TRUE(incoming->OnExit);
}

TEST_F(ActionQueueTest, DroppedRunningActionExitsWithoutItsOnExit) {
    auto running = Make("running", 5, Type::AimOut);
    auto waiting = Make("waiting", 2, Type::AimIn);
    queue_.EnQueue(running);
    queue_.EnQueue(waiting);
    queue_.Update();
    ASSERT_TRUE(running->running);
    bool onExitCalled = false;
    // Replaces the queue's callback with a probe. As BaseAction::Exit calls OnExit, the queue has
    // to clear it before it exits a dropped action, or the probe would fire.
    running->OnExit = [&](BaseAction&) { onExitCalled = true; };
    log_.clear();

    auto incoming = Make("incoming", 5, Type::Holster);
    EXPECT_TRUE(queue_.EnQueue(incoming));
    EXPECT_EQ(Queued(), std::vector<BaseAction*>{incoming.get()});
    EXPECT_EQ(log_, std::vector<std::string>{"exit running"});
    EXPECT_FALSE(running->running);
    EXPECT_FALSE(onExitCalled);
    EXPECT_FALSE(running->OnExit);
}

TEST_F(ActionQueueTest, UpdateEntersTheHeadThenUpdatesItAndExitMovesOn) {
    EXPECT_FALSE(queue_.isRunning());
    auto first = Make("first", 9, Type::Draw);
    auto second = Make("second", 1, Type::Reload);
    queue_.EnQueue(first);
    queue_.EnQueue(second);
    EXPECT_FALSE(queue_.isRunning());

    // The first Update both enters the head and updates it, so three Updates give one enter and
    // three updates.
    queue_.Update();
    queue_.Update();
    EXPECT_TRUE(queue_.isRunning());
    first->finish = true;
    queue_.Update();
    EXPECT_EQ(Queued(), std::vector<BaseAction*>{second.get()});
    // The Update in which the head exits does not start the next action; that waits for the
    // following call.
    EXPECT_FALSE(queue_.isRunning());
    queue_.Update();
    EXPECT_EQ(log_, (std::vector<std::string>{"enter first", "update first", "update first", "update first",
                                              "exit first", "enter second", "update second"}));
}

TEST_F(ActionQueueTest, ActionHeldOnlyByTheQueueSurvivesItsOwnExit) {
    auto action = Make("solo", 1, Type::AimIn);
    queue_.EnQueue(action);
    queue_.Update();
    action->finish = true;
    std::weak_ptr<Recorder> watch = action;
    // Leaves the queue as the only owner. The action leaves the queue during its own Update, so
    // the queue has to hold a reference until that call returns, and release it afterwards.
    action.reset();
    queue_.Update();
    EXPECT_TRUE(queue_.Actions().empty());
    EXPECT_TRUE(watch.expired());
}

TEST_F(ActionQueueTest, ExitOutsideTheQueueRemovesItAndOtherExitsDoNothing) {
    auto a = Make("a", 4, Type::AimIn);
    auto b = Make("b", 2, Type::AimOut);
    queue_.EnQueue(a);
    queue_.EnQueue(b);
    // Leaving the queue needs neither being the head nor having been entered.
    b->Exit();
    EXPECT_EQ(Queued(), std::vector<BaseAction*>{a.get()});
    b->Exit();
    queue_.OnActionExit(*b);
    EXPECT_EQ(Queued(), std::vector<BaseAction*>{a.get()});
}

TEST(ActionQueueLifetime, ActionOutlivingItsQueueExitsSafely) {
    std::vector<std::string> log;
    auto action = std::make_shared<Recorder>("kept", 1, Type::Reload, log);
    {
        ActionQueue queue;
        queue.EnQueue(action);
        queue.Update();
    }
    // The queue is gone by now, so the callback it attached must not reach back into it.
    action->Exit();
    EXPECT_FALSE(action->running);
}

TEST(BaseActionTest, ExitCallsOnExitWhileRunningThenClearsIt) {
    BaseAction action(2, Type::Draw);
    action.Update();
    action.Enter();
    bool runningInOnExit = false;
    BaseAction* passed = nullptr;
    action.OnExit = [&](BaseAction& a) {
        passed = &a;
        // Read inside the callback, since the flag drops only after OnExit has returned.
        runningInOnExit = a.running;
    };
    action.Exit();
    EXPECT_EQ(passed, &action);
    EXPECT_TRUE(runningInOnExit);
    EXPECT_FALSE(action.running);
}

TEST(LockerTest, UnLockRemovesOneEqualKey) {
    Locker<std::string> locker;
    locker.Lock("popup");
    locker.Lock("popup");
    locker.Lock("tutorial");
    // Keys are counted: two locks on "popup" need two unlocks, and unlocking an unknown key
    // changes nothing.
    locker.UnLock("popup");
    EXPECT_TRUE(locker.IsLock("popup"));
    locker.UnLock("popup");
    EXPECT_FALSE(locker.IsLock("popup"));
    locker.UnLock("missing");
    EXPECT_TRUE(locker.IsLock("tutorial"));
}
