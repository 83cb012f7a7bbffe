#include "engine/anim/Animated.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PerRun.h"

namespace engine {

// Steps the live stand-ins of the running engine.
class AnimationDriver final {
public:
    explicit AnimationDriver(Engine& engine) : engine_(engine) {
        hook_ = engine_.AddHook(FramePhase::Animate, [this] { Step(); });
    }
    ~AnimationDriver() {
        if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.RemoveHook(hook_);
    }
    AnimationDriver(const AnimationDriver&) = delete;
    AnimationDriver& operator=(const AnimationDriver&) = delete;

    static AnimationDriver& Current() {
        static PerRun<std::unique_ptr<AnimationDriver>> driver;
        return *driver.Get([] { return std::make_unique<AnimationDriver>(Engine::Current()); });
    }

    void Add(Animated* a) { items_.emplace_back(a); }

private:
    void Step() {
        const auto scaled = static_cast<float>(engine_.DeltaTime());
        const auto unscaled = static_cast<float>(engine_.UnscaledDeltaTime());
        // Stand-ins made during the pass start next frame.
        const size_t count = items_.size();
        for (size_t i = 0; i < count; ++i) {
            Animated* a = items_[i].Get();
            if (!a || !a->IsActiveAndEnabled()) continue;
            GuardedLazy([&] { a->Advance(a->unscaledTime ? unscaled : scaled); }, [&] { return a->DebugName(); });
        }
        std::erase_if(items_, [](const Ref<Animated>& r) { return !r; });
    }

    Engine& engine_;
    int hook_ = 0;
    std::vector<Ref<Animated>> items_;
};

void Animated::OnCreate() {
    AnimationDriver::Current().Add(this);
    OnAnimatedCreate();
}

}  // namespace engine
