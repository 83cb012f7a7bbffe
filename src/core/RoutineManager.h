#pragma once

#include <functional>

#include "core/Singletons.h"
#include "engine/Routine.h"

// Host of routines that must outlive scenes and panels.
class RoutineManager final : public D_Singleton<RoutineManager> {
public:
    // Calls action once after delay seconds of game time.
    engine::RoutineHandle DelayCall(std::function<void()> action, float delay);
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    engine::RoutineHandle StartRoutine(engine::Routine routine, engine::Component* host);
};

// One call after a delay of game time, on the given host: it dies with the host.
class TimeSheduler final {
public:
    using Task = std::function<void()>;
    static inline engine::Ref<engine::Component> behaviour;

    static engine::RoutineHandle Schedule(engine::Component* host, float delay, Task task);

    // Waits delay seconds, then calls the task once.
    static engine::Routine DoTask(float delay, Task task);
};
