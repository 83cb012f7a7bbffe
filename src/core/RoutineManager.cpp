/*
 * Turns delayed calls into routines run by a component, so the host given to Schedule or
 * StartRoutine decides how long they last.
 */
#include "core/RoutineManager.h"

// Parameters are taken by value because the coroutine outlives the caller's arguments.
engine::Routine TimeSheduler::DoTask(float delay, Task task) {
    co_yield engine::WaitSeconds{delay};
    if (task) task();
}

engine::RoutineHandle TimeSheduler::Schedule(engine::Component* host, float delay, Task task) {
    behaviour = host;
    if (!host) return {};
    return host->StartRoutine(DoTask(delay, std::move(task)));
}

engine::RoutineHandle RoutineManager::DelayCall(std::function<void()> action, float delay) {
    return engine::Component::StartRoutine(TimeSheduler::DoTask(delay, std::move(action)));
}

engine::RoutineHandle RoutineManager::StartRoutine(engine::Routine routine) {
    // Qualified, since the plain name would call this same overload again.
    return engine::Component::StartRoutine(std::move(routine));
}

engine::RoutineHandle RoutineManager::StartRoutine(engine::Routine routine, engine::Component* host) {
    return host ? host->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}
