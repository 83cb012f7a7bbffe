#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Tween.h"

namespace engine {

// Handle to a timeline of tweens and calls, itself a tween (it loops, eases and calls back, and
// nests in other sequences). Build it before it starts: it starts with the next tween pass.
// The tweens added are driven by the sequence from then on; their own play controls do nothing.
class Sequence final : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the current end.
    Sequence& Append(const Tween& tween);
    // At the start of the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendWait(float seconds);
    // Moves everything later by the wait.
    Sequence& PrependWait(float seconds);
    // Calls run when play passes them going forward, those at 0 at the start of each forward loop.
    Sequence& AppendCall(std::function<void()> fn);
    Sequence& InsertCall(float at, std::function<void()> fn);

private:
    explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}
};

}  // namespace engine
