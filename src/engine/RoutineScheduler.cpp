/*
 * Runs coroutines step by step and records on each task what it waits for. Step advances a task,
 * then either ends it through Finish or lets Interpret turn the yielded value into wait fields,
 * which the two resume passes test later. Ended tasks stay in the shared list, marked done, until
 * Compact removes them outside a pass. Code in a routine may start or stop routines at nearly any
 * point, and much of the order below exists for that.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/InlineRoutine.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {
namespace {
// Summed frame times can fall a rounding error short of a deadline: with resumeAt 2.0, a clock at
// 1.99999995 already counts as there.
constexpr double kTimeEpsilon = 1e-7;

// The host is a raw pointer, so the life token has to be checked before the pointer is followed.
std::string HostName(const RoutineTask& t) {
    if (!t.hostToken || !t.hostToken->alive || !t.host) return "(destroyed host)";
    return t.host->DebugName();
}
}  // namespace

bool RoutineHandle::Done() const { return !task_ || task_->done; }
bool RoutineHandle::Failed() const { return task_ && task_->failed; }

// Without a current engine there is no scheduler to ask, so a handle that outlives it does nothing
// here.
void RoutineHandle::Stop() {
    if (task_ && !task_->done && Engine::HasCurrent()) Engine::Current().Routines().Stop(task_);
}

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!host || !host->Token()->alive) {
        Log::Error("Routine could not be started: the host is missing");
        return {};
    }
    if (!host->CanHostRoutines()) {
        Log::Error("Routine could not be started: the host " + host->DebugName() + " is inactive");
        return {};
    }
    if (!routine.Valid()) return {};
    auto task = std::make_shared<RoutineTask>();
    task->routine = std::move(routine);
    task->host = host;
    task->hostToken = host->Token();
    // Listed before its first step, so the routine can already be counted and stopped while its
    // body runs. The handle returned may be done already, if the body ended without a wait.
    tasks_.push_back(task);
    Step(task);
    return RoutineHandle(task);
}

// While running is set, Finish only records a stop request, because a coroutine must not be
// destroyed while it executes. The request is honoured here once the body has yielded. An
// exception ends the task as failed and goes no further than the log.
void RoutineScheduler::Step(const std::shared_ptr<RoutineTask>& task) {
    bool alive = false;
    bool threw = false;
    task->running = true;
    try {
        alive = Advance(*task);
    } catch (...) {
        threw = true;
        Log::Exception(std::current_exception(), HostName(*task));
    }
    task->running = false;
    if (threw) {
        Finish(task, true);
    } else if (!alive || task->stopRequested) {
        Finish(task, false);
    } else {
        Interpret(task);
    }
}

// Loops so that the outer routine goes on in the same step when its inline routine ends, without
// losing a frame. On true, the pending wait belongs to task.run if that is set, otherwise to the
// routine itself; Interpret reads it in that order.
bool RoutineScheduler::Advance(RoutineTask& task) {
    for (;;) {
        if (task.run) {
            if (task.run->Advance()) return true;
            // It ended or yielded a value: the routine that yielded it goes on.
            task.run.reset();
        }
        if (!task.routine.MoveNext()) return false;
        auto* run = std::get_if<std::shared_ptr<InlineRoutine>>(&task.routine.Current());
        if (!run) return true;
        task.run = *run;
    }
}

void RoutineScheduler::Interpret(const std::shared_ptr<RoutineTask>& task) {
    auto& engine = Engine::Current();
    task->yieldFrame = engine.FrameCount();
    task->condition.reset();
    task->awaited.reset();
    task->ownsAwaited = false;
    const Yielded& y = task->run ? task->run->Current() : task->routine.Current();
    if (y.index() == 0) {  // the next frame, by far the most yielded
        task->wait = RoutineTask::Wait::Frame;
    } else if (auto* s = std::get_if<WaitSeconds>(&y)) {
        task->wait = RoutineTask::Wait::Seconds;
        task->resumeAt = engine.Time() + s->seconds;
    } else if (auto* r = std::get_if<WaitRealSeconds>(&y)) {
        task->wait = RoutineTask::Wait::RealSeconds;
        task->resumeAt = engine.RealTime() + r->seconds;
    } else if (std::holds_alternative<WaitEndOfFrame>(y)) {
        task->wait = RoutineTask::Wait::EndOfFrame;
        anyEndOfFrame_ = true;
    } else if (auto* nested = std::get_if<std::shared_ptr<Routine>>(&y)) {
        // The coroutine is moved out of the yielded pointer, as Start takes ownership of it. The
        // child runs its first step inside Start, so it may have ended by the time it is stored as
        // awaited. If the host refuses it, awaited stays null and Ready lets the parent go on.
        Routine inner = std::move(**nested);
        task->wait = RoutineTask::Wait::Routine;
        task->ownsAwaited = true;
        RoutineHandle child = Start(task->host, std::move(inner));
        task->awaited = child.Task();
        if (task->awaited) task->awaited->waiter = task;
    } else if (auto* h = std::get_if<RoutineHandle>(&y)) {
        task->wait = RoutineTask::Wait::Routine;
        task->awaited = h->Task();
        // There is room for one waiter. A second routine waiting on the same handle replaces the
        // first, which still resumes through Ready, only without the shortcut of ResumeWaiters.
        if (task->awaited) task->awaited->waiter = task;
    } else if (auto* c = std::get_if<std::shared_ptr<WaitCondition>>(&y)) {
        task->wait = RoutineTask::Wait::Condition;
        task->condition = *c;
    } else {
        task->wait = RoutineTask::Wait::Frame;
    }
}

// Ends a task once; later calls return at the done check. Done is set before anything is released,
// because resetting the routine runs the destructors of its locals, and these may call back into
// the scheduler.
void RoutineScheduler::Finish(const std::shared_ptr<RoutineTask>& task, bool failed) {
    if (task->done) return;
    if (task->running) {
        task->stopRequested = true;
        return;
    }
    task->done = true;
    task->failed = failed;
    anyDone_ = true;
    // Only a nested routine ends with its parent; one awaited through a handle runs on.
    if (task->ownsAwaited && task->awaited && !task->awaited->done) Finish(task->awaited, false);
    task->awaited.reset();
    task->condition.reset();
    task->run.reset();
    task->routine.Reset();
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineTask>& task) {
    if (task) Finish(task, false);
}

void RoutineScheduler::StopAll(const Component* host) {
    // Copy the host's own: finishing a routine runs destructors that may start or stop others.
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    for (const auto& t : tasks_)
        if (t->host == host && !t->done) tasks.push_back(t);
    for (auto& t : tasks)
        if (!t->done) Finish(t, false);
}

size_t RoutineScheduler::Count(const Component* host) const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                             [&](const auto& t) { return !t->done && t->host == host; }));
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->done; }));
}

// Frame, time and condition waits need a later frame than the one that yielded, so even
// WaitSeconds of 0 skips to the next frame. A wait of 0.5 yielded at time 2.0 in frame 10 ends
// from frame 11 on, once the clock reaches 2.5. Waits on a routine ignore the frame and can end in
// the same one. End-of-frame waits belong to ResumeEndOfFrame.
inline bool RoutineScheduler::Ready(RoutineTask& t, uint64_t frame, double time, double realTime) {
    bool later = t.yieldFrame < frame;
    switch (t.wait) {
        case RoutineTask::Wait::Frame: return later;
        case RoutineTask::Wait::Seconds: return later && time + kTimeEpsilon >= t.resumeAt;
        case RoutineTask::Wait::RealSeconds: return later && realTime + kTimeEpsilon >= t.resumeAt;
        case RoutineTask::Wait::Routine: return !t.awaited || t.awaited->done;
        case RoutineTask::Wait::Condition: return later && (!t.condition || !t.condition->KeepWaiting());
        case RoutineTask::Wait::EndOfFrame:
        case RoutineTask::Wait::None: return false;
    }
    return false;
}

void RoutineScheduler::ResumeReady(uint64_t frame, double time, double realTime) {
    ++passDepth_;
    // Fixed up front: routines started during the pass have had their first step in Start and are
    // not visited until the next pass.
    size_t count = tasks_.size();
    // Tasks are only appended during a pass, so an entry is read in place until it has to run.
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        RoutineTask* t = tasks_[i].get();
        if (t->done || t->running) continue;
        if (!t->hostToken->alive || !t->host->CanHostRoutines()) {
            auto task = tasks_[i];  // a copy: finishing may start routines and move the list
            Finish(task, false);
            continue;
        }
        bool ready = false;
        try {
            // A condition runs caller code and may throw; that fails the waiting task alone and
            // the pass goes on.
            ready = Ready(*t, frame, time, realTime);
        } catch (...) {
            Log::Exception(std::current_exception(), HostName(*t));
            auto task = tasks_[i];
            Finish(task, true);
            continue;
        }
        if (!ready) continue;
        auto task = tasks_[i];
        if (task->wait == RoutineTask::Wait::Routine && task->awaited && task->awaited->failed) {
            // A routine waiting on one that failed ends too; the failure was logged once already.
            Finish(task, true);
            continue;
        }
        Step(task);
        // Only a routine that ended hands on to the one waiting on it.
        if (task->done) ResumeWaiters(std::move(task));
    }
    --passDepth_;
    Compact();
}

// A parent usually stands before its nested child in the list, so the pass has gone by it when the
// child ends. Stepping it here saves a frame, and the loop climbs on while each waiter ends in
// turn. The waiter link can be stale, hence the check that it still awaits this very task. A
// failed task stops the climb; ResumeReady then fails its waiter.
void RoutineScheduler::ResumeWaiters(std::shared_ptr<RoutineTask> task) {
    while (task && task->done && !task->failed) {
        auto waiter = task->waiter.lock();
        if (!waiter || waiter->done || waiter->running || waiter->wait != RoutineTask::Wait::Routine ||
            waiter->awaited != task)
            return;
        if (!waiter->hostToken->alive || !waiter->host->CanHostRoutines()) return;
        Step(waiter);
        task = waiter;
    }
}

void RoutineScheduler::ResumeEndOfFrame(uint64_t frame) {
    if (!anyEndOfFrame_) return;
    // Set again by every task that yields the end of the frame, in this pass or later.
    anyEndOfFrame_ = false;
    ++passDepth_;
    size_t count = tasks_.size();
    for (size_t i = 0; i < count && i < tasks_.size(); ++i) {
        const RoutineTask* t = tasks_[i].get();
        if (t->done || t->running || t->wait != RoutineTask::Wait::EndOfFrame) continue;
        // Already waiting for a later frame's end, so the flag must stay set or that later call
        // would return early.
        if (t->yieldFrame > frame) {
            anyEndOfFrame_ = true;
            continue;
        }
        auto task = tasks_[i];
        if (!task->hostToken->alive || !task->host->CanHostRoutines()) {
            Finish(task, false);
            continue;
        }
        // If this ends the task, a routine waiting on it goes on in the next ResumeReady pass, not
        // here.
        Step(task);
        // A routine that yields the end of the frame again now waits for the next frame's end.
        if (!task->done && task->wait == RoutineTask::Wait::EndOfFrame) task->yieldFrame = frame + 1;
    }
    --passDepth_;
    Compact();
}

// Erasing during a pass would shift entries under its index loop, so the work waits until the
// outermost pass is over.
void RoutineScheduler::Compact() {
    if (passDepth_ > 0 || !anyDone_) return;
    anyDone_ = false;
    std::erase_if(tasks_, [](const auto& t) { return t->done; });
}

void RoutineScheduler::Clear() {
    // Moved out first, so that destructors run by the resets cannot alter the list being walked.
    // Done is set so that remaining handles report the end.
    auto tasks = std::move(tasks_);
    tasks_.clear();
    for (auto& t : tasks) {
        t->done = true;
        t->run.reset();
        t->routine.Reset();
    }
}

}  // namespace engine
