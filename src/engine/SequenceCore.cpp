/*
 * Builds a timeline of child tweens and calls, and plays it by moving a cursor along it. Every
 * edit passes Editable, so items and duration are settled before play. Show then turns a loop's
 * local time into a timeline position, and Forward or Backward carries the children there from the
 * cursor. Calls fire only in Forward.
 */
#include "engine/SequenceCore.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Log.h"

namespace engine {

bool SequenceCore::Editable() const {
    if (!Fresh()) {
        Log::Warning("A sequence cannot change once it has started");
        return false;
    }
    return true;
}

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!Editable()) return false;
    if (!tween || !tween->Live() || tween->Nested() || !tween->Fresh()) {
        Log::Warning("Only a tween that has not started and belongs to no sequence can join a sequence");
        return false;
    }
    // Starts at this sequence and climbs through its parents, so a sequence that already encloses
    // this one is refused too.
    for (const TweenCore* p = this; p; p = p->Parent()) {
        if (p == tween.get()) {
            Log::Warning("A sequence cannot contain itself");
            return false;
        }
    }
    // Loop count and speed mode are settled before Span is read for the duration below.
    if (tween->LoopCount() < 0) {
        Log::Warning("A tween in a sequence cannot loop forever; it plays once");
        tween->SetLoops(1, LoopMode::Restart);
    }
    if (tween->SpeedBased()) {
        Log::Warning("A tween in a sequence cannot be speed-based; its speed is taken as seconds");
        tween->SetSpeedBased(false);
    }
    at = std::max(0.0, at);
    tween->SetParent(this);
    items_.push_back({at, tween, {}});
    lastStart_ = at;
    // The duration only grows. A tween spanning 1 inserted at 0.5 into a sequence of 3 leaves it
    // at 3, yet the next Join starts at 0.5.
    SetDuration(std::max(LoopDuration(), at + tween->Span()));
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    return Place(LoopDuration(), tween);
}

// Calls and appended waits leave lastStart_ alone, so a Join after them still lines up with the
// last tween placed.
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    return Place(lastStart_, tween);
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    return Place(at, tween);
}

bool SequenceCore::AppendWait(double seconds) {
    if (!Editable()) return false;
    // A wait is not an item; the longer duration alone pushes the next Append back.
    SetDuration(LoopDuration() + std::max(0.0, seconds));
    return true;
}

bool SequenceCore::PrependWait(double seconds) {
    if (!Editable()) return false;
    seconds = std::max(0.0, seconds);
    for (auto& item : items_) item.at += seconds;
    // Keeps Join aligned with the shifted tween. With items at 0 and 2, a wait of 1 moves them to
    // 1 and 3.
    lastStart_ += seconds;
    SetDuration(LoopDuration() + seconds);
    return true;
}

bool SequenceCore::AppendCall(std::function<void()> fn) {
    return InsertCall(LoopDuration(), std::move(fn));
}

bool SequenceCore::InsertCall(double at, std::function<void()> fn) {
    if (!Editable()) return false;
    at = std::max(0.0, at);
    items_.push_back({at, nullptr, std::move(fn)});
    SetDuration(std::max(LoopDuration(), at));
    return true;
}

// The complete flag reaches only the sequence itself; the children are killed after it.
void SequenceCore::Kill(bool complete) {
    TweenCore::Kill(complete);
    for (auto& item : items_)
        if (item.tween) item.tween->Kill();
}

// Depth first, each child before its own children; calls are skipped.
void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& fn) {
    for (auto& item : items_) {
        if (!item.tween) continue;
        fn(*item.tween);
        item.tween->ForEachChild(fn);
    }
}

void SequenceCore::Rewound() {
    // Lies before 0, so the next Forward starts below the timeline and a call at 0 is passed like
    // the others.
    cursor_ = -1;
    cursorLoop_ = -1;
}

void SequenceCore::Show(int loop, double local, bool callbacks) {
    const double d = LoopDuration();
    float u = d > 0 ? static_cast<float>(std::clamp(local / d, 0.0, 1.0)) : 1.0f;
    bool backwards = Mode() == LoopMode::PingPong && loop % 2 == 1;
    if (backwards) u = 1 - u;
    // On a backward ping-pong loop of length 2, local 0.5 becomes 1.5. Linear time is computed
    // directly in double, without the detour through the float progress.
    double s = LinearTime() ? (backwards ? d - local : local) : static_cast<double>(Progress(u)) * d;
    s = Snap(std::clamp(s, 0.0, d));
    if (loop != cursorLoop_) {
        if (!backwards) {
            // A new forward loop: restart loops rewind first; calls at 0 are due again.
            if (cursorLoop_ >= 0 && Mode() != LoopMode::PingPong) Backward(0);
            cursor_ = -1;
        }
        cursorLoop_ = loop;
    }
    if (s >= cursor_)
        Forward(cursor_, s, callbacks);
    else
        Backward(s);
    cursor_ = s;
}

// Gives a call the same three-edge form as a tween; Forward removes the duplicates. A tween placed
// at 2 with delay 0.5 and span 3 gives 2, 2.5 and 5.
std::array<double, 3> SequenceCore::Edges(const Item& item) {
    if (!item.tween) return {item.at, item.at, item.at};
    // Placed, past its own delay, ended.
    return {item.at, item.at + item.tween->DelayTime(), item.at + item.tween->Span()};
}

// A position of 0.999995 becomes 1 when an edge lies there, so a call at 1 fires now and not a
// step later. The first edge within reach wins, in item order.
double SequenceCore::Snap(double s) const {
    // Summed frame times land a hair before or after the edges; put them on the edge.
    constexpr double kEps = 1e-5;
    for (auto& item : items_)
        for (double e : Edges(item))
            if (std::fabs(s - e) <= kEps) return e;
    return s;
}

void SequenceCore::Drive(TweenCore& tween, double local, bool forward, bool callbacks) {
    // A tween that throws (a stale reference in its setter, say) ends alone.
    if (!Guarded([&] { tween.DriveTo(local, forward, callbacks); }, "sequence")) tween.Kill();
}

// With edges at 1 and 1.5, a step from 0.5 to 2 stops at 1, 1.5 and 2. At each stop every tween
// already reached is driven, even one past its end.
void SequenceCore::Forward(double from, double to, bool callbacks) {
    // Stop at every start and end inside the step, so that everything happens in timeline order.
    std::vector<double> stops;
    for (auto& item : items_)
        for (double e : Edges(item))
            if (e > from && e < to) stops.push_back(e);
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    stops.push_back(to);

    double prev = from;
    for (double stop : stops) {
        for (size_t i = 0; i < items_.size(); ++i) {
            // A setter or call run in this loop may kill the sequence, so this is asked again
            // before each item.
            if (Killed()) return;
            Item& item = items_[i];
            if (item.tween) {
                // The lower bound is open and the upper one closed, so a call sitting exactly on a
                // stop fires there and not again from the next.
                if (item.at <= stop) Drive(*item.tween, stop - item.at, true, callbacks);
            } else if (callbacks && prev < item.at && item.at <= stop) {
                Call(item.call);
            }
        }
        prev = stop;
    }
}

void SequenceCore::Backward(double to) {
    // Latest first, so that where tweens share a value the earliest one shows last.
    for (size_t i = items_.size(); i-- > 0;) {
        if (Killed()) return;
        // Local time is negative for a tween that starts after the target: going back to 1 drives
        // a tween placed at 3 to -2.
        if (items_[i].tween) Drive(*items_[i].tween, to - items_[i].at, false, false);
    }
}

}  // namespace engine
