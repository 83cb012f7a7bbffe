/*
 * Remembers in lastTrue when the current run of true results began, and measures the delay from
 * there.
 */
#include "board/WaitWithDelay.h"

#include "engine/Time.h"

namespace Vexmor::GameCore {

bool WaitWithDelay::KeepWaiting() {
    if (!predicate()) {
        lastTrue.reset();
        return true;
    }
    double now = engine::Time::TimeSinceStart();
    if (!lastTrue) lastTrue = now;
    // The comparison is strict, so even a zero delay keeps waiting on the first true check.
    return !(*lastTrue + delay < now);
}

}  // namespace Vexmor::GameCore
