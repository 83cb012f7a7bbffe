#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Log.h"

namespace engine {

// Multicast event: listeners are called in the order they were added, on a snapshot, so a listener
// may add or remove listeners while the event runs. A listener that throws is logged and the
// remaining listeners still run.
template <class... A>
class Event {
public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

    // Removes the last occurrence; nothing when absent.
    bool RemoveListener(const Listener& listener) {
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
        return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    }
    size_t Count() const { return listeners_.size(); }

    void Invoke(A... args) const {
        auto snapshot = listeners_;
        for (auto& l : snapshot) {
            try {
                l(args...);
            } catch (...) {
                Log::Exception(std::current_exception(), l.Name());
            }
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
