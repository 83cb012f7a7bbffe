/*
 * Rebuilds the goal counters under the panel on enable: the old children are destroyed,
 * EmitCounters collects new ones from the current session, and they are attached with a plain
 * transform. Without a session the panel stays empty.
 */
#include "level/TargetPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "level/SessionInfo.h"
#include "level/TargetCounter.h"

std::vector<TargetCounter*> TargetPanel::EmitCounters() {
    std::vector<TargetCounter*> list;
    SessionInfo* session = SessionInfo::current();
    if (!session) return list;
    for (const auto& ref : std::vector<engine::Ref<ILevelGoal>>(session->goals)) {
        ILevelGoal* goal = ref.Get();
        if (!goal) continue;
        for (TargetCounter* counter : goal->GetCurrentCounters(session, false)) {
            if (!counter) continue;
            // Subscribed before ForceUpdateCounters below, so that the new counter is among those
            // refreshed.
            goal->SubsribeToUpdate(counter);
            list.push_back(counter);
        }
        goal->ForceUpdateCounters();
    }
    return list;
}

void TargetPanel::OnEnable() {
    engine::Node* panel = GetNode();
    // Walks a copy, since destroying a child can change the panel's own list.
    for (engine::Node* child : std::vector<engine::Node*>(panel->Children())) engine::Node::Destroy(child);
    for (TargetCounter* counter : EmitCounters()) {
        engine::Node* node = counter->GetNode();
        node->SetParent(panel, false);
        node->SetLocalPosition({0, 0, 0});
        node->SetLocalScale({1, 1, 1});
    }
}

void RegisterTargetPanelComponents() {
    using engine::field;
    engine::ComponentRegistry::Register<TargetPanel>("TargetPanel");
    engine::ComponentRegistry::Register<TargetPanelPreview>("TargetPanelPreview",
                                                            field("type", &TargetPanelPreview::type));
}
