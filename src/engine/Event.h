#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Log.h"

namespace engine {

// Multicast event: listeners are called in the order they were added, on a snapshot, so a listener
// may add or remove listeners while the event runs. A listener that throws is logged and the
// remaining listeners still run. A listener bound to a node or component is dropped once that is gone.
template <class... A>
class Event {
public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener listener) {
        DropExpired();
        listeners_.push_back(std::move(listener));
    }

    // Removes the last occurrence; nothing when absent.
    bool RemoveListener(const Listener& listener) {
        DropExpired();
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (*it == listener) {
                listeners_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() { listeners_.clear(); }
    bool Contains(const Listener& listener) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](const Listener& l) { return !l.Expired() && l == listener; });
    }
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return !l.Expired(); }));
    }

    void Invoke(A... args) const {
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l.Expired()) continue;
            try {
                l(args...);
            } catch (...) {
                Log::Exception(std::current_exception(), l.Name());
            }
        }
    }

private:
    void DropExpired() {
        std::erase_if(listeners_, [](const Listener& l) { return l.Expired(); });
    }

    std::vector<Listener> listeners_;
};

}  // namespace engine
