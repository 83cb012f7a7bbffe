/*
 * Delivers events by string name to listeners whose argument types are known only to the
 * templates. A delegate is stored as std::any in the record for its name, and adding, removing and
 * triggering cast it back with the caller's own A..., so the types must agree exactly. Adding and
 * removing check the signature before they touch the list, while triggering detects a mismatch
 * when the cast fails. EventDispatcher forwards static calls to the current controller, and the
 * router map is the state they share.
 */
#pragma once

#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/EventException.h"
#include "engine/Delegate.h"
#include "engine/TextFormat.h"
#include "engine/TypeName.h"

namespace EventUtil {

namespace detail {

// Used just for error texts; std::string is special-cased because its type name is a long template
// expansion.
template <class T>
std::string ArgName() {
    if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else
        return engine::TypeName(typeid(T));
}

// "Action", "Action<int>", "Action<int, string>", ...
template <class... A>
std::string SignatureName() {
    if constexpr (sizeof...(A) == 0) {
        return "Action";
    } else {
        std::string out = "Action<";
        // The fold runs left to right, so this flag suppresses the separator before the first
        // argument and no other.
        bool first = true;
        ((out += (first ? "" : ", ") + ArgName<A>(), first = false), ...);
        return out + ">";
    }
}

}  // namespace detail

// All listeners of one event name; they share one signature.
struct CombinedListener {
    // std::type_index has no default constructor, so void stands in until the first listener is
    // added.
    std::type_index signature = typeid(void);
    std::string signatureName;
    std::vector<std::any> entries;  // each an engine::Delegate<void(A...)>
    // Parallel to entries: index i in both describes the same listener, so insertions and erasures
    // must be made in both.
    std::vector<std::string> names;
};

// The application-wide bus keyed by event name. Listeners of one name share the signature of the
// first one; the name is dropped when its last listener goes.
class EventController final {
public:
    using Router = std::unordered_map<std::string, CombinedListener>;

    // The same listener may be added more than once; it is then called once per entry.
    template <class... A>
    void AddEventListener(const std::string& name, engine::Delegate<void(A...)> listener) {
        OnListenerAdding<A...>(name);
        auto& combined = m_theRouter[name];
        combined.entries.emplace_back(std::move(listener));
        // The name is read back from the stored entry because the parameter has already been moved
        // from.
        combined.names.push_back(std::any_cast<engine::Delegate<void(A...)>&>(combined.entries.back()).Name());
    }

    template <class... A>
    void RemoveEventListener(const std::string& name, const engine::Delegate<void(A...)>& listener) {
        // Leaving here for an unknown name also keeps the operator[] below from creating an empty
        // record.
        if (!OnListenerRemoving<A...>(name)) return;
        auto& combined = m_theRouter[name];
        // Scans from the newest entry and stops at the first match, so a listener added twice must
        // be removed twice. The i-- > 0 form visits 2, 1, 0 for three entries and nothing for an
        // empty list.
        for (size_t i = combined.entries.size(); i-- > 0;) {
            auto* d = std::any_cast<engine::Delegate<void(A...)>>(&combined.entries[i]);
            if (d && *d == listener) {
                combined.entries.erase(combined.entries.begin() + static_cast<long>(i));
                combined.names.erase(combined.names.begin() + static_cast<long>(i));
                break;
            }
        }
        // May erase the record that combined refers to, so that reference must not be used
        // afterwards.
        OnListenerRemoved(name);
    }

    // A... must match the listener's types without conversion: a long argument sent to a listener
    // for int throws instead of being narrowed.
    template <class... A>
    void TriggerEvent(const std::string& name, const A&... args) {
        auto it = m_theRouter.find(name);
        if (it == m_theRouter.end()) return;
        // Expired entries go first, so a name whose listeners have all expired is dropped quietly.
        // With a mismatched A... the casts in DropExpired yield null, nothing is dropped, and the
        // mismatch is raised in the loop below.
        if (DropExpired<A...>(it->second) && it->second.entries.empty()) {
            OnListenerRemoved(name);
            return;
        }
        // Iterating over a copy lets a listener add, remove or clean up while it runs. One added
        // during delivery waits for the next trigger, and one removed during delivery is still
        // called this time.
        auto snapshot = it->second.entries;
        for (auto& entry : snapshot) {
            auto* d = std::any_cast<engine::Delegate<void(A...)>>(&entry);
            if (!d)
                throw EventException(
                    engine::Format("TriggerEvent {0} error: types of parameters are not match.", name));
            if (d->Expired()) continue;  // its object went during this delivery
            // Only the call itself is guarded: a failing listener is reported and the next one
            // still runs, whereas the signature exception above reaches the caller.
            try {
                (*d)(args...);
            } catch (...) {
                ReportListenerFailure(std::current_exception());
            }
        }
    }

    // Names may be marked before they have listeners. The mark spares a name from Cleanup but not
    // from being dropped when its last listener is removed.
    void MarkAsPermanent(const std::string& name) { m_permanentEvents.push_back(name); }
    void Cleanup();
    bool ContainsEvent(const std::string& name) const { return m_theRouter.count(name) != 0; }
    std::map<std::string, std::vector<std::string>> GetListenerInfo() const;
    Router& TheRouter() { return m_theRouter; }

private:
    template <class... A>
    void OnListenerAdding(const std::string& name) {
        // A refused add leaves no empty record behind, since the exception needs existing entries
        // and a new record has none.
        auto& combined = m_theRouter[name];
        std::type_index sig = typeid(engine::Delegate<void(A...)>);
        if (!combined.entries.empty() && combined.signature != sig) {
            throw EventException(
                engine::Format("Try to add not correct event {0}. Current type is {1}, adding type is {2}.", name,
                               combined.signatureName, detail::SignatureName<A...>()));
        }
        combined.signature = sig;
        combined.signatureName = detail::SignatureName<A...>();
    }

    template <class... A>
    bool OnListenerRemoving(const std::string& name) {
        auto it = m_theRouter.find(name);
        if (it == m_theRouter.end()) return false;
        auto& combined = it->second;
        // Throws on a mismatch even if the listener itself was never added, because the types are
        // compared before the list is searched.
        if (combined.entries.empty() || combined.signature == std::type_index(typeid(engine::Delegate<void(A...)>)))
            return true;
        throw EventException(engine::Format(
            std::string("Remove listener {0}") + "\"" + " failed, Current type is {1}, adding type is {2}.", name,
            combined.signatureName, detail::SignatureName<A...>()));
    }

    // Listeners bound to a node or component that is gone are dropped, never called.
    template <class... A>
    static bool DropExpired(CombinedListener& combined) {
        bool dropped = false;
        for (size_t i = combined.entries.size(); i-- > 0;) {
            auto* d = std::any_cast<engine::Delegate<void(A...)>>(&combined.entries[i]);
            if (d && d->Expired()) {
                combined.entries.erase(combined.entries.begin() + static_cast<long>(i));
                combined.names.erase(combined.names.begin() + static_cast<long>(i));
                dropped = true;
            }
        }
        return dropped;
    }

    void OnListenerRemoved(const std::string& name);
    static void ReportListenerFailure(std::exception_ptr e);

    Router m_theRouter;
    std::vector<std::string> m_permanentEvents;
};

// Static facade over the one process-wide controller.
class EventDispatcher final {
public:
    static EventController& Controller();

    // Being a plain overload, this accepts arguments that convert implicitly to engine::Action;
    // the template below must deduce A... from an actual Delegate.
    static void AddEventListener(const std::string& name, engine::Action listener) {
        Controller().AddEventListener<>(name, std::move(listener));
    }
    template <class... A>
    static void AddEventListener(const std::string& name, engine::Delegate<void(A...)> listener) {
        Controller().AddEventListener<A...>(name, std::move(listener));
    }
    static void RemoveEventListener(const std::string& name, const engine::Action& listener) {
        Controller().RemoveEventListener<>(name, listener);
    }
    template <class... A>
    static void RemoveEventListener(const std::string& name, const engine::Delegate<void(A...)>& listener) {
        Controller().RemoveEventListener<A...>(name, listener);
    }
    template <class... A>
    static void TriggerEvent(const std::string& name, const A&... args) {
        Controller().TriggerEvent<A...>(name, args...);
    }

    static void MarkAsPermanent(const std::string& name) { Controller().MarkAsPermanent(name); }
    static void Cleanup() { Controller().Cleanup(); }
    static bool ContainsEvent(const std::string& name) { return Controller().ContainsEvent(name); }
    static std::map<std::string, std::vector<std::string>> GetListenerInfo() {
        return Controller().GetListenerInfo();
    }
    static EventController::Router& TheRouter() { return Controller().TheRouter(); }
    static void Init() {}
};

}  // namespace EventUtil
