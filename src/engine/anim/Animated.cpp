/*
 * Advances the Animated components from a single hook in the Animate phase. OnCreate numbers a
 * component and lists it, SetAdvancing takes it out or puts it back at its numbered place, and
 * Step walks the list. An Advance call may change the list during that walk, so Step and
 * SetAdvancing share the cursor next_ and the bound end_.
 */
#include "engine/anim/Animated.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PerRun.h"

namespace engine {

// Steps the live stand-ins of the running engine, in the order they were made. Those with nothing
// to advance are out of the list until they have again.
class AnimationDriver final {
public:
    explicit AnimationDriver(Engine& engine) : engine_(engine) {
        hook_ = engine_.AddHook(FramePhase::Animate, [this] { Step(); });
    }
    ~AnimationDriver() {
        // The address comparison keeps the destructor from using engine_ when another engine, or
        // none, is current.
        if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.RemoveHook(hook_);
    }
    AnimationDriver(const AnimationDriver&) = delete;
    AnimationDriver& operator=(const AnimationDriver&) = delete;

    static AnimationDriver& Current() {
        static PerRun<std::unique_ptr<AnimationDriver>> driver;
        return *driver.Get([] { return std::make_unique<AnimationDriver>(Engine::Current()); });
    }

    // Numbers start at 1, which leaves 0 to mean not added yet. They only grow, so appending keeps
    // items_ sorted for the binary search in SetAdvancing.
    void Add(Animated* a) {
        a->order_ = ++made_;
        if (a->advancing_) items_.push_back({a, a->order_});
    }

    void SetAdvancing(Animated* a, bool advancing) {
        a->advancing_ = advancing;
        auto at = std::lower_bound(items_.begin(), items_.end(), a->order_,
                                   [](const Item& item, std::uint64_t order) { return item.order < order; });
        const bool listed = at != items_.end() && at->order == a->order_;
        const auto pos = static_cast<size_t>(at - items_.begin());
        if (advancing) {
            if (listed) return;
            items_.insert(at, {a, a->order_});
            if (!stepping_) return;
            // An insertion before the cursor shifts the entry being stepped. With next_ at 2 and
            // an insertion at 1, that entry moves from 1 to 2 and would be stepped twice if next_
            // stayed.
            if (pos < next_) ++next_;
            // Stepped in this pass when it was made before the pass began and its place is ahead.
            if (a->order_ <= madeAtStep_) ++end_;
        } else {
            if (!listed) return;
            items_.erase(at);
            if (!stepping_) return;
            // A component that leaves from its own Advance sits at next_ - 1. If it is at 2 with
            // next_ at 3, its successor moves to 2, so next_ must drop to 2 or the successor
            // misses this frame.
            if (pos < next_) --next_;
            if (pos < end_) --end_;
        }
    }

private:
    struct Item {
        Ref<Animated> ref;
        std::uint64_t order;
    };

    void Step() {
        const auto scaled = static_cast<float>(engine_.DeltaTime());
        const auto unscaled = static_cast<float>(engine_.UnscaledDeltaTime());
        // Stand-ins made during the pass start next frame.
        stepping_ = true;
        next_ = 0;
        end_ = items_.size();
        madeAtStep_ = made_;
        bool gone = false;
        // Walks by index because Advance can insert or erase entries, which would invalidate
        // iterators.
        while (next_ < end_ && next_ < items_.size()) {
            Animated* a = items_[next_++].ref.Get();
            if (!a) {
                gone = true;
                continue;
            }
            if (!a->IsActiveAndEnabled()) continue;
            GuardedLazy([&] { a->Advance(a->unscaledTime ? unscaled : scaled); }, [&] { return a->DebugName(); });
        }
        stepping_ = false;
        // Dead entries go only after the walk, so the cursor needs no correction; erase_if keeps
        // the order of the rest.
        if (gone) std::erase_if(items_, [](const Item& item) { return !item.ref; });
    }

    Engine& engine_;
    int hook_ = 0;
    std::vector<Item> items_;  // by order
    std::uint64_t made_ = 0;
    bool stepping_ = false;
    size_t next_ = 0, end_ = 0;
    std::uint64_t madeAtStep_ = 0;
};

void Animated::OnCreate() {
    AnimationDriver::Current().Add(this);
    OnAnimatedCreate();
}

void Animated::SetAdvancing(bool advancing) {
    if (advancing_ == advancing) return;
    // Before OnCreate there is no entry to move, so only the flag changes, and Add reads it later.
    if (order_ == 0 || !Engine::HasCurrent()) advancing_ = advancing;
    else AnimationDriver::Current().SetAdvancing(this, advancing);
}

}  // namespace engine
