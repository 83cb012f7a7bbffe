/*
 * Holds the non-template half of the string event bus: access to the controller, removal of
 * emptied names, failure logging, bulk cleanup and a listing of listeners. The templates in the
 * header do the adding and delivery and call back into these helpers.
 */
#include "core/EventDispatcher.h"

#include <algorithm>

#include "core/DebugUtil.h"
#include "engine/PerRun.h"

namespace EventUtil {

EventController& EventDispatcher::Controller() {
    // One controller per run of the engine: listeners of a finished run must not leak into the next.
    static engine::PerRun<EventController> controller;
    return controller.Get([] { return EventController(); });
}

// Looks the name up afresh and erases it only if no entries are left, so an unknown name does
// nothing.
void EventController::OnListenerRemoved(const std::string& name) {
    auto it = m_theRouter.find(name);
    if (it != m_theRouter.end() && it->second.entries.empty()) m_theRouter.erase(it);
}

void EventController::ReportListenerFailure(std::exception_ptr e) { BetaLog::Log::Exception(std::move(e)); }

// Collects the names first, because erasing inside the range loop would invalidate its iterator.
void EventController::Cleanup() {
    std::vector<std::string> doomed;
    for (auto& [name, combined] : m_theRouter)
        if (std::find(m_permanentEvents.begin(), m_permanentEvents.end(), name) == m_permanentEvents.end())
            doomed.push_back(name);
    for (auto& name : doomed) m_theRouter.erase(name);
}

std::map<std::string, std::vector<std::string>> EventController::GetListenerInfo() const {
    std::map<std::string, std::vector<std::string>> out;
    for (auto& [name, combined] : m_theRouter) out[name] = combined.names;
    return out;
}

}  // namespace EventUtil
