/*
 * Runs registered actions on counted ticks, with optional delay, gap and call limit. Registering
 * puts a handle in one of four priority lists or in the display list; the binder on the
 * scheduler's node forwards fixed updates to the former and frame updates to the latter. Tick
 * walks a list and Step decides whether a handle waits, runs or is unlinked. The static instance
 * owns the scheduler and the binder holds it weakly, so Start must activate the node before steps
 * arrive.
 */
#include "core/FrameSchedule.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace Drumlit::Common::Game {

// ---- FrameTickList ----

std::shared_ptr<FrameTickList::ActionHandle> FrameTickList::Add(engine::Action action, int delayFrame,
                                                                int callbackTimes, int deltaFrame) {
    auto handle = std::make_shared<ActionHandle>();
    handle->Action_ = std::move(action);
    handle->DelayFrame = delayFrame;
    handle->CallbackTimes = callbackTimes;
    handle->DeltaFrame = deltaFrame;
    LinkedListExtend::AddNode(list_, handle);
    return handle;
}

void FrameTickList::Tick() {
    if (ticking_ || list_.empty()) return;
    ticking_ = true;
    // Only this loop unlinks, and only the handle in hand, so the saved iterators stay valid.
    auto last = std::prev(list_.end());
    // The end is fixed before the first call, so handles appended by an action lie beyond last and
    // are not reached in this tick.
    auto it = list_.begin();
    bool done = false;
    while (!done) {
        done = it == last;
        // This copy keeps the handle alive while Step uses it, since unlinking may release the
        // list's ownership.
        std::shared_ptr<ActionHandle> handle = *it;
        ++it;
        Step(*handle);
    }
    ticking_ = false;
}

// The order matters: deletion, then delay, then gap, then the call. With DeltaFrame 2 and no
// delay, PastFrame goes 0, 1, 2 and calls fall on ticks 3, 6 and 9. With DeltaFrame 0 or below,
// the gap never holds a call back.
void FrameTickList::Step(ActionHandle& h) {
    if (h.Deleted) {
        LinkedListExtend::RemoveNode(list_, h);
        return;
    }
    if (h.UseDelay()) {
        // DelayFrame 3 returns on two ticks and falls through on the third; DelayFrame 1 falls
        // through on the first. The counter then stands at 0, so this branch is not entered again.
        if (h.DelayFrame-- >= 2) return;
        h.PastFrame = h.DeltaFrame;  // the first call comes on this tick
    }
    if (h.DeltaFrame >= 0) {
        if (h.PastFrame < h.DeltaFrame) {
            ++h.PastFrame;
            return;
        }
        h.PastFrame = 0;
    }
    if (h.Action_) {
        try {
            h.Action_();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), h.Action_.Name());
        }
    }
    // A call that threw still counts, and so does an empty action. A limit of 0 skips the
    // countdown and leaves the action running until removed.
    if (h.UseCallbackTimes() && --h.CallbackTimes == 0) {
        h.Deleted = true;
        LinkedListExtend::RemoveNode(list_, h);
    }
}

// ---- FrameSchedule ----

FrameSchedule* FrameSchedule::Inst() {
    // Past this point no instance exists, so a live binder found below belongs to a scheduler that
    // is gone.
    if (inst) return inst.get();
    for (auto& root : engine::Engine::Current().Roots())
        for (auto* binder : root->GetComponentsInChildren<Binder>(true))
            if (!binder->GetNode()->IsDestroying()) return nullptr;

    // One scheduler per run of the engine.
    static const bool resetRegistered = [] {
        engine::Engine::AddResetHook([] { inst.reset(); });
        return true;
    }();
    (void)resetRegistered;

    auto* node = engine::Node::Create("FrameSchedule");
    auto* binder = node->AddComponent<Binder>();
    inst = std::make_shared<FrameSchedule>();
    inst->m_obj = node;
    binder->schedule_ = inst;
    node->SetActive(false);
    return inst.get();
}

FrameSchedule::FrameSchedule() : FixedDeltaTime(static_cast<float>(engine::Time::FixedDeltaTime())) {}

void FrameSchedule::Start() {
    if (auto* node = m_obj.Get()) node->SetActive(true);
}

FrameSchedule::Handle FrameSchedule::RegisterAction(int priority, engine::Action action, int deltaFrame) {
    return Register(priority, std::move(action), 0, 0, deltaFrame);
}

// The third argument changes meaning with the argument count: (0, a, 5) calls without limit with a
// gap of 5, while (0, a, 5, 0) makes five calls with no gap.
FrameSchedule::Handle FrameSchedule::RegisterAction(int priority, engine::Action action, int callbackTimes,
                                                    int deltaFrame) {
    return Register(priority, std::move(action), 0, callbackTimes, deltaFrame);
}

FrameSchedule::Handle FrameSchedule::RegisterDelayAction(int priority, engine::Action action, int delayFrame,
                                                         int deltaFrame) {
    return Register(priority, std::move(action), delayFrame, 1, deltaFrame);
}

FrameSchedule::Handle FrameSchedule::RegisterDelayAction(int priority, engine::Action action, int delayFrame,
                                                         int callbackTimes, int deltaFrame) {
    return Register(priority, std::move(action), delayFrame, callbackTimes, deltaFrame);
}

FrameSchedule::Handle FrameSchedule::RegisterDisplayAction(engine::Action action) {
    return m_tickDisplayLst.Add(std::move(action), 0, 0, -1);
}

void FrameSchedule::RemoveAction(const Handle& handle) {
    if (handle) handle->Remove();
}

// A refused priority yields a null handle, which RemoveAction accepts.
FrameSchedule::Handle FrameSchedule::Register(int priority, engine::Action action, int delayFrame,
                                              int callbackTimes, int deltaFrame) {
    FrameTickList* list = ListFor(priority);
    if (!list) return nullptr;
    return list->Add(std::move(action), delayFrame, callbackTimes, deltaFrame);
}

FrameTickList* FrameSchedule::ListFor(int priority) {
    if (priority < 0 || priority >= kListCount) {
        engine::Log::Error("FrameSchedule: priority " + std::to_string(priority) +
                           " is outside 0..3; the action is not registered");
        return nullptr;
    }
    return &m_tickLst[static_cast<size_t>(priority)];
}

void FrameSchedule::FixedStep() {
    auto* node = m_obj.Get();
    if (!node || !node->ActiveInHierarchy()) return;
    // An action may clear the instance; the scheduler lives until the step is over.
    auto keep = weak_from_this().lock();
    // Counted before the lists run, so actions in the first step see 1. Lists tick from 0 to 3: an
    // action that list 0 adds to list 2 gets its first tick in this same step, while one added the
    // other way waits for the next.
    ++FrameCount;
    for (auto& list : m_tickLst) list.Tick();
}

void FrameSchedule::DisplayTick() {
    // Gives null rather than throwing when no shared_ptr owns the scheduler.
    auto keep = weak_from_this().lock();
    m_tickDisplayLst.Tick();
}

void FrameSchedule::Clear() {
    // Destroyed too: a binder left behind would make Inst answer null.
    if (auto* node = m_obj.Get(); node && engine::Engine::HasCurrent()) engine::Node::Destroy(node);
    m_obj.Reset();
    // Kept last because it may destroy this object. The comparison stops an older scheduler from
    // clearing a newer instance.
    if (inst.get() == this) inst.reset();
}

// ---- FrameSchedule::Binder ----

void FrameSchedule::Binder::OnFixedUpdate() {
    // Once the scheduler is gone the lock fails and the update does nothing.
    if (auto schedule = schedule_.lock()) schedule->FixedStep();
}

void FrameSchedule::Binder::OnUpdate() {
    if (auto schedule = schedule_.lock()) schedule->DisplayTick();
}

void FrameSchedule::Binder::OnDestroy() {
    // Covers the node being destroyed from outside, so that a later Inst can build a new
    // scheduler.
    if (auto schedule = schedule_.lock()) schedule->Clear();
}

}  // namespace Drumlit::Common::Game
