#pragma once

#include <any>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/EventManagerType.h"
#include "core/Singletons.h"
#include "engine/Delegate.h"

// The in-level bus keyed by EventManagerType. Listeners take one untyped argument (an empty
// std::any for none). A listener is refused when already subscribed to the key; delivery runs on a
// snapshot, and a listener that throws ends the delivery.
class EventManager final : public D_Singleton<EventManager> {
public:
    using Listener = engine::Delegate<void(const std::any&)>;

    bool ShowEventLog = false;

    void Subscribe(EventManagerType key, Listener listener);
    void Unsubscribe(EventManagerType key, const Listener& listener);
    void Unsubscribe(EventManagerType key);
    void Fire(EventManagerType key, const std::any& arg = {});
    bool IsSubscribed(EventManagerType key, const Listener& listener) const;

protected:
    void OnAwake() override;

private:
    bool Ready() const;

    std::optional<std::unordered_map<EventManagerType, std::vector<Listener>>> m_EventHandlers;
};
