#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Component;

// A routine started on a host component, with what it waits for.
class RoutineTask final {
public:
    enum class Wait { None, Frame, Seconds, RealSeconds, EndOfFrame, Routine, Condition };

    Routine routine;
    Component* host = nullptr;
    std::shared_ptr<LifeToken> hostToken;
    Wait wait = Wait::None;
    double resumeAt = 0;
    uint64_t yieldFrame = 0;
    std::shared_ptr<RoutineTask> awaited;  // the routine this one waits for
    bool ownsAwaited = false;              // a nested routine dies with the one that yielded it
    std::weak_ptr<RoutineTask> waiter;     // the routine waiting for this one to end
    std::shared_ptr<WaitCondition> condition;
    std::shared_ptr<InlineRoutine> run;    // the inline routine the routine yielded, while it runs
    bool done = false;
    bool failed = false;
    bool running = false;
    bool stopRequested = false;
};

// Runs the routines of all hosts, in the order they were started.
class RoutineScheduler final {
public:
    // Runs the routine at once up to its first yield. An inactive or missing host starts nothing.
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(const std::shared_ptr<RoutineTask>& task);
    void StopAll(const Component* host);
    size_t Count(const Component* host) const;
    size_t Count() const;

    // Resumes the routines whose wait ended (all but end-of-frame waits).
    void ResumeReady(uint64_t frame, double time, double realTime);
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame(uint64_t frame);
    void Clear();

private:
    void Step(const std::shared_ptr<RoutineTask>& task);
    // Runs the routine, and an inline routine it yields, up to the next wait; false once it ended.
    static bool Advance(RoutineTask& task);
    void Interpret(const std::shared_ptr<RoutineTask>& task);
    void Finish(const std::shared_ptr<RoutineTask>& task, bool failed);
    bool Ready(RoutineTask& task, uint64_t frame, double time, double realTime);
    void Compact();
    // A routine that ended in a pass lets the one waiting on it go on in the same pass.
    void ResumeWaiters(std::shared_ptr<RoutineTask> task);

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    int passDepth_ = 0;
    bool anyDone_ = false;         // a task ended since the list was last compacted
    bool anyEndOfFrame_ = false;   // a task may be waiting for the end of the frame
};

}  // namespace engine
