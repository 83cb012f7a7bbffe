#pragma once

#include <functional>

namespace engine {

// The device's wall clock in UTC, injectable so tests pick the moment.
class WallClock final {
public:
    // Seconds since 1970-01-01 00:00:00 UTC, with the fraction.
    static double NowSeconds();
    static void SetFixed(double secondsSinceEpoch);
    static void SetSource(std::function<double()> source);
    // Adds to a fixed time; no effect on the real clock.
    static void Advance(double seconds);
    static void UseRealClock();
};

}  // namespace engine
