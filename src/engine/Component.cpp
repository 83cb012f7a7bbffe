/*
 * Handles switching a component on and off, taking it out of the update pass and hosting its
 * routines. SetEnabled stores the flag at once but calls a hook only if the component is created,
 * not being destroyed and on an active node; liveEnabled_ tells whether an OnEnable still awaits
 * its OnDisable. Routines are forwarded to the current Engine, as is the updating flag of an
 * attached component.
 */
#include "engine/Component.h"

#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TypeName.h"

namespace engine {

std::uint32_t InternType(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::uint32_t> keys;
    std::lock_guard lock(mutex);
    // The new key is the map's size before the insertion plus one, so keys count up from 1 and 0
    // stays free for a component not yet attached. A known type keeps its first key.
    auto [it, added] = keys.try_emplace(std::type_index(type), static_cast<std::uint32_t>(keys.size() + 1));
    return it->second;
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Counted ahead of the early return, so enabling a component that can't run its hook yet is
    // still noted for the begin pass.
    if (enabled) ++liveEvents_;
    if (!created_ || destroyRequested_ || !node_ || !node_->ActiveInHierarchy()) return;
    if (enabled && !liveEnabled_) {
        // Set before the hook runs, so a SetEnabled(false) from inside OnEnable sees the new state
        // and calls OnDisable.
        liveEnabled_ = true;
        GuardedLazy([&] { OnEnable(); }, [&] { return DebugName(); });
    } else if (!enabled && liveEnabled_) {
        liveEnabled_ = false;
        GuardedLazy([&] { OnDisable(); }, [&] { return DebugName(); });
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy() && !destroyRequested_;
}

bool Component::CanHostRoutines() const {
    return node_ && node_->ActiveInHierarchy() && !destroyRequested_ && !node_->IsDestroying();
}

bool Component::IsDestroying() const { return destroyRequested_ || (node_ && node_->IsDestroying()); }

void Component::SetUpdating(bool updating) {
    if (updating_ == updating) return;
    if (node_ && Engine::HasCurrent()) Engine::Current().SetUpdating(this, updating);
    else updating_ = updating;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle.Valid() && handle.Task()->host == this) handle.Stop();
}

void Component::StopAllRoutines() {
    if (Engine::HasCurrent()) Engine::Current().Routines().StopAll(this);
}

std::string Component::DebugName() const {
    return (node_ ? node_->Name() : std::string("?")) + " (" + TypeName(typeid(*this)) + ")";
}

}  // namespace engine
