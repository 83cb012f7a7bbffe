/*
 * Answers the time from the first of three places that is set: a fixed value, an injected source,
 * or the system clock.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <optional>

namespace engine {
namespace {
struct ClockState {
    std::optional<double> fixed;
    std::function<double()> source;
};
ClockState& State() {
    // Built on first use, so the clock also works when called during static initialisation.
    static ClockState s;
    return s;
}
}  // namespace

double WallClock::NowSeconds() {
    auto& s = State();
    if (s.fixed) return *s.fixed;
    if (s.source) return s.source();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

void WallClock::SetFixed(double t) {
    State().fixed = t;
    State().source = nullptr;
}

void WallClock::SetSource(std::function<double()> source) {
    State().fixed.reset();
    State().source = std::move(source);
}

void WallClock::Advance(double seconds) {
    // An injected source is not shifted either.
    if (State().fixed) *State().fixed += seconds;
}

void WallClock::UseRealClock() {
    State().fixed.reset();
    State().source = nullptr;
}

}  // namespace engine
