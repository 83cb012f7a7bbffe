#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace engine {

// Frame time of the running engine.
class Time final {
public:
    // Scaled seconds of this frame (the fixed step's length inside a fixed step).
    static double DeltaTime() { return Engine::Current().DeltaTime(); }
    static double UnscaledDeltaTime() { return Engine::Current().UnscaledDeltaTime(); }
    static double TimeScale() { return Engine::Current().TimeScale(); }
    static void SetTimeScale(double s) { Engine::Current().SetTimeScale(s); }
    // Scaled seconds since the engine started.
    static double TimeSinceStart() { return Engine::Current().Time(); }
    // Unscaled seconds since the engine started.
    static double RealtimeSinceStartup() { return Engine::Current().RealTime(); }
    static uint64_t FrameCount() { return Engine::Current().FrameCount(); }
    static double FixedDeltaTime() { return Engine::Current().FixedDeltaTime(); }
};

}  // namespace engine
