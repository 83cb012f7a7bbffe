/*
 * Keeps the earliest moment of the next grant: a granted request moves it one delay past now, a
 * refused one leaves it alone.
 */
#include "board/DelayedAccess.h"

#include <cmath>

#include "engine/WallClock.h"

namespace Vexmor::GameCore {

namespace {

engine::DateTime Now() { return engine::DateTime::FromUnixSeconds(engine::WallClock::NowSeconds()); }

}  // namespace

DelayedAccess::DelayedAccess(float delay, bool fromThisMoment)
    : nextTime(engine::DateTime::MinValue()),
      timeSpan(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(delay) * 1000.0))) {
    // Skipped, nextTime stays at the minimum date, so the first request passes.
    if (fromThisMoment) nextTime = Now().AddMilliseconds(timeSpan);
}

bool DelayedAccess::GetAccess() {
    engine::DateTime now = Now();
    if (now < nextTime) return false;
    nextTime = now.AddMilliseconds(timeSpan);
    return true;
}

}  // namespace Vexmor::GameCore
