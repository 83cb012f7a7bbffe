/*
 * Holds calls until a number of frames has passed. Defer queues them and hooks Advance to the
 * start of the frame, where Advance counts them down and runs those that are due, in the order
 * they were queued.
 */
#include "sdk/Deferred.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PerRun.h"

namespace sdk {
namespace {

struct Waiting {
    int frames;
    std::function<void()> fn;
};

struct Queue {
    std::vector<Waiting> waiting;
    bool hooked = false;
};

engine::PerRun<Queue> queue;

void Run(const std::function<void()>& fn) {
    try {
        fn();
    } catch (...) {
        // Caught here so that one failing call neither stops the others due in the frame nor
        // reaches the caller of Defer.
        engine::Log::Exception(std::current_exception(), "sdk");
    }
}

void Advance() {
    if (!queue.Has()) return;
    auto& q = queue.Get([] { return Queue{}; });
    // Due calls are taken out first and run after the loop, since a call may use Defer itself and
    // grow the vector being walked. What it adds starts counting at the next frame.
    std::vector<std::function<void()>> due;
    for (auto it = q.waiting.begin(); it != q.waiting.end();) {
        if (--it->frames <= 0) {
            due.push_back(std::move(it->fn));
            it = q.waiting.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) Run(fn);
}

}  // namespace

void Defer(int frames, std::function<void()> fn) {
    if (!fn) return;
    if (frames <= 0) {
        Run(fn);
        return;
    }
    auto& q = queue.Get([] { return Queue{}; });
    // Hooked once per queue; a second hook would count every frame twice.
    if (!q.hooked) {
        q.hooked = true;
        engine::Engine::Current().AddHook(engine::FramePhase::FrameStart, [] { Advance(); });
    }
    q.waiting.push_back({frames, std::move(fn)});
}

int DeferredCount() {
    return queue.Has() ? static_cast<int>(queue.Get([] { return Queue{}; }).waiting.size()) : 0;
}

}  // namespace sdk
