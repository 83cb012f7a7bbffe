/*
 * Keeps the engine's tweens in one list and advances them from a hook in the Animate phase. Tweens
 * enter through Add, and each step ends by removing those that finished, were killed or moved into
 * a sequence. Between steps such entries can still be in the list, so the kill and query methods
 * skip them and reach nested tweens through the children their sequence reports.
 */
#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PerRun.h"
#include "engine/TweenCore.h"

namespace engine {

TweenManager& TweenManager::Current() {
    static PerRun<std::unique_ptr<TweenManager>> manager;
    return *manager.Get([] { return std::make_unique<TweenManager>(Engine::Current()); });
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    hookId_ = engine_.AddHook(FramePhase::Animate, [this] { Step(); });
}

TweenManager::~TweenManager() {
    // The hook captures this manager, so it is removed first, but only while the engine it was
    // added to is still the current one.
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.RemoveHook(hookId_);
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Step() {
    const double scaled = engine_.DeltaTime();
    const double unscaled = engine_.UnscaledDeltaTime();
    // Tweens made during the pass start next frame.
    auto pass = tweens_;
    // The copy also shares ownership, so a callback that adds tweens cannot invalidate this loop.
    for (auto& t : pass) {
        if (t->Nested() || !t->Live()) continue;
        double dt = t->UsesUnscaledTime() ? unscaled : scaled;
        // A getter or setter that throws ends its tween, once, with a log line.
        if (!Guarded([&] { t->Advance(dt); }, "tween")) t->Kill();
    }
    std::erase_if(tweens_, [](const auto& t) { return t->Nested() || !t->Live(); });
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
    // A matched sequence counts as one and its children are not visited.
    int killed = 0;
    auto all = tweens_;
    for (auto& t : all) {
        if (t->Nested() || !t->Live()) continue;
        if (pred(*t)) {
            t->Kill(complete);
            ++killed;
            continue;
        }
        t->ForEachChild([&](TweenCore& child) {
            if (!child.Killed() && pred(child)) {
                // Children are killed without completing, whatever `complete` says.
                child.Kill();
                ++killed;
            }
        });
    }
    return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([&](const TweenCore& t) { return t.HasTarget(target); }, complete);
}

int TweenManager::KillTag(const std::string& tag, bool complete) {
    // Untagged tweens hold an empty tag, so an empty one would match them all.
    if (tag.empty()) return 0;
    return KillWhere([&](const TweenCore& t) { return t.GetTag() == tag; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenManager::HasTweens(const Object* target) const {
    if (!target) return false;
    for (auto& t : tweens_) {
        if (t->Nested() || !t->Live()) continue;
        bool found = t->HasTarget(target);
        // The walk over children cannot stop early, so the flag carries the result out.
        t->ForEachChild(
            [&](TweenCore& child) { found = found || (child.Live() && child.HasTarget(target)); });
        if (found) return true;
    }
    return false;
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const auto& t) { return !t->Nested() && t->Live(); }));
}

}  // namespace engine
