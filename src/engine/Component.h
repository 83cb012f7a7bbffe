#pragma once

#include <cstdint>

#include <string>
#include <typeinfo>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Node;
class Engine;

// A small number per type, the same for the same type however its type_info was reached: compared
// where a type_info compare would compare names.
std::uint32_t InternType(const std::type_info& type);
template <class T>
std::uint32_t TypeKeyOf() {
    static const std::uint32_t key = InternType(typeid(T));
    return key;
}

// Behaviour attached to a node. The engine calls the hooks:
//   OnCreate      once, when the component first exists on an active node
//   OnEnable      each time it becomes enabled on an active node; OnDisable the reverse
//   OnBegin       once, just before its first OnUpdate
//   OnUpdate, OnLateUpdate every frame; OnFixedUpdate every fixed step
//   OnDestroy     at the end of the frame in which it (or its node) was destroyed
//   OnApplicationPause/Focus/Quit for the application's state.
class Component : public Object {
public:
    ~Component() override;

    Node* GetNode() const { return node_; }
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its node active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Routines run while the node is active in the hierarchy and the component is not destroyed.
    bool CanHostRoutines() const;
    bool IsDestroying() const;

    // Out of the update pass while false: OnUpdate is not called until it is set again, whatever
    // happens to the component or its node meanwhile. Back in, it keeps its place in the pass.
    void SetUpdating(bool updating);
    bool Updating() const { return updating_; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // "NodeName (TypeName)", for log lines.
    std::string DebugName() const;
    // The key of its own type (0 before it is attached): the same for every component of one type.
    std::uint32_t TypeKey() const { return typeKey_; }

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnBegin() {}
    // The per-frame hooks of the base only note that the class has none, so that the frame passes
    // skip the component from then on. An override must not call them.
    virtual void OnUpdate() { quietPasses_ |= kQuietUpdate; }
    virtual void OnLateUpdate() { quietPasses_ |= kQuietLateUpdate; }
    virtual void OnFixedUpdate() { quietPasses_ |= kQuietFixedUpdate; }
    virtual void OnDestroy() {}
    // The node was moved under another parent.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Engine;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool begun_ = false;
    bool liveEnabled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyRequested_ = false;
    bool destroyHooksRun_ = false;  // OnDisable/OnDestroy of its destruction ran: never twice
    bool updating_ = true;
    size_t registryIndex_ = 0;
    std::uint32_t typeKey_ = 0;  // of its own type, set when attached
    static constexpr std::uint8_t kQuietUpdate = 1, kQuietLateUpdate = 2, kQuietFixedUpdate = 4, kBegun = 8;
    std::uint8_t quietPasses_ = 0;
    // Counts what may make a component live (registered, enabled, its node made active): without one
    // since the last begin pass, that pass would find no component to begin.
    static inline std::uint64_t liveEvents_ = 0;
};

}  // namespace engine
