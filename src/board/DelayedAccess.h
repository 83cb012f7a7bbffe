#pragma once

#include <cstdint>

#include "engine/DateTime.h"

namespace Vexmor::GameCore {

// A rate limiter on the wall clock: grants one access per delay.
class DelayedAccess final {
public:
    // The delay is kept in whole milliseconds. With fromThisMoment the first period starts now;
    // otherwise the first request is granted.
    DelayedAccess(float delay, bool fromThisMoment);

    bool GetAccess();

    engine::DateTime nextTime;
    std::int64_t timeSpan = 0;  // milliseconds
};

}  // namespace Vexmor::GameCore
