#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <list>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine {
class Node;
}

namespace Drumlit::Common::Game {

// What a register call hands back: enough to cancel the action.
class IFrameActionIndex {
public:
    virtual ~IFrameActionIndex() = default;
    // Marks the action deleted; its list unlinks it at its next tick.
    virtual void Remove() = 0;
};

// Items keep the iterator of their own node, so unlinking costs O(1).
class LinkedListExtend final {
public:
    template <class T>
    static void AddNode(std::list<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
        if (!item || item->Node) return;
        list.push_back(item);
        item->Node = std::prev(list.end());
    }

    // The list must be the one the item was added to.
    template <class T>
    static void RemoveNode(std::list<std::shared_ptr<T>>& list, T& item) {
        if (!item.Node) return;
        auto node = *item.Node;
        item.Node.reset();  // before the erase, which may drop the last owner
        list.erase(node);
    }
};

// Actions ticked in the order they were added.
class FrameTickList final {
public:
    class ActionHandle final : public IFrameActionIndex {
    public:
        engine::Action Action_;
        int DelayFrame = 0;
        int CallbackTimes = 0;
        // Ticks skipped between calls; negative calls on every tick.
        int DeltaFrame = -1;
        int PastFrame = 0;
        bool Deleted = false;
        std::optional<std::list<std::shared_ptr<ActionHandle>>::iterator> Node;

        bool UseDelay() const { return DelayFrame > 0; }
        // Otherwise the call count is unlimited.
        bool UseCallbackTimes() const { return CallbackTimes > 0; }
        void Remove() override { Deleted = true; }
    };

    std::shared_ptr<ActionHandle> Add(engine::Action action, int delayFrame, int callbackTimes, int deltaFrame);
    // Handles added while a tick runs wait for the next one; a nested tick is ignored.
    void Tick();
    size_t Count() const { return list_.size(); }

private:
    void Step(ActionHandle& handle);

    std::list<std::shared_ptr<ActionHandle>> list_;
    bool ticking_ = false;
};

// Frame-counted scheduler: four fixed-step lists ticked by priority, and one list ticked per rendered
// frame. Its node only drives it once Start has run.
class FrameSchedule final : public std::enable_shared_from_this<FrameSchedule> {
public:
    class Binder;
    using Handle = std::shared_ptr<IFrameActionIndex>;
    static constexpr int kListCount = 4;

    // Builds the scheduler and its inactive node on first use; null while a binder without a
    // scheduler is in the scene.
    static FrameSchedule* Inst();

    FrameSchedule();

    void Start();

    // Unlimited calls.
    Handle RegisterAction(int priority, engine::Action action, int deltaFrame);
    Handle RegisterAction(int priority, engine::Action action, int callbackTimes, int deltaFrame);
    // Exactly one call.
    Handle RegisterDelayAction(int priority, engine::Action action, int delayFrame, int deltaFrame);
    Handle RegisterDelayAction(int priority, engine::Action action, int delayFrame, int callbackTimes, int deltaFrame);
    // Every rendered frame, unlimited.
    Handle RegisterDisplayAction(engine::Action action);
    void RemoveAction(const Handle& handle);

    void FixedStep();
    void DisplayTick();
    // Forgets the node (destroying it) and clears the instance if it is this one.
    void Clear();

    engine::Node* Object() const { return m_obj.Get(); }
    const FrameTickList& TickList(int priority) const { return m_tickLst.at(static_cast<size_t>(priority)); }
    const FrameTickList& DisplayList() const { return m_tickDisplayLst; }

    // Fixed steps since the node was activated.
    int FrameCount = 0;
    float FixedDeltaTime = 0;

private:
    // A priority outside 0..3 is refused with an error line.
    FrameTickList* ListFor(int priority);
    Handle Register(int priority, engine::Action action, int delayFrame, int callbackTimes, int deltaFrame);

    std::array<FrameTickList, kListCount> m_tickLst;
    FrameTickList m_tickDisplayLst;
    engine::Ref<engine::Node> m_obj;

    static inline std::shared_ptr<FrameSchedule> inst;
};

// Carries the scheduler on its node: fixed steps and frames go to it, and its end clears it.
class FrameSchedule::Binder final : public engine::Component {
public:
    FrameSchedule* Schedule() const { return schedule_.lock().get(); }

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    friend class FrameSchedule;
    std::weak_ptr<FrameSchedule> schedule_;
};

}  // namespace Drumlit::Common::Game
