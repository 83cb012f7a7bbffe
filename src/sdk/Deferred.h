#pragma once

#include <functional>

namespace sdk {

// Runs fn after the given number of frames of the current engine, at the start of that frame;
// 0 runs it at once, inside the call. What fn throws is logged.
void Defer(int frames, std::function<void()> fn);

// Calls still waiting, for tests.
int DeferredCount();

}  // namespace sdk
