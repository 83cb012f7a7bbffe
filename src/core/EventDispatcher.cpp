#include "core/EventDispatcher.h"

#include <algorithm>
#include <memory>

#include "core/DebugUtil.h"
#include "engine/Engine.h"

namespace EventUtil {

namespace {
std::unique_ptr<EventController>& ControllerSlot() {
    static std::unique_ptr<EventController> controller;
    return controller;
}
}  // namespace

EventController& EventDispatcher::Controller() {
    auto& slot = ControllerSlot();
    if (!slot) {
        slot = std::make_unique<EventController>();
        // One controller per run of the engine: listeners of a finished run must not leak into the next.
        static const bool registered = [] {
            engine::Engine::AddResetHook([] { ControllerSlot().reset(); });
            return true;
        }();
        (void)registered;
    }
    return *slot;
}

void EventController::OnListenerRemoved(const std::string& name) {
    auto it = m_theRouter.find(name);
    if (it != m_theRouter.end() && it->second.entries.empty()) m_theRouter.erase(it);
}

void EventController::ReportListenerFailure(std::exception_ptr e) { BetaLog::Log::Exception(std::move(e)); }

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
