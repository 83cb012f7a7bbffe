#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Object;
class TweenCore;

// Advances the running engine's tweens once a frame, after routines, each on its clock.
// Made on first use and dropped with the engine.
class TweenManager final {
public:
    static TweenManager& Current();

    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Add(std::shared_ptr<TweenCore> tween);

    // Kill the tweens tied to the target (inside sequences too), with that tag, or all of them.
    // Each returns how many tweens it killed.
    int KillTarget(const Object* target, bool complete = false);
    int KillTag(const std::string& tag, bool complete = false);
    int KillAll(bool complete = false);
    bool HasTweens(const Object* target) const;
    // Top-level tweens and sequences still running.
    size_t ActiveCount() const;

private:
    void Step();
    template <class Pred>
    int KillWhere(Pred pred, bool complete);

    Engine& engine_;
    int hookId_ = 0;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
