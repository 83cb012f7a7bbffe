#pragma once

#include <vector>

#include "engine/Component.h"
#include "level/ILevelGoal.h"

class TargetCounter;

// Fills its node with the goal counters of the running session each time it becomes active.
class TargetPanel : public engine::Component {
public:
    // The counters to show: those of every goal of the session, in order, registered with their goal
    // and refreshed at once.
    virtual std::vector<TargetCounter*> EmitCounters();

protected:
    void OnEnable() override;
};

// A panel that only empties its node.
class TargetPanelPreview final : public TargetPanel {
public:
    using PreviewType = ILevelGoal::PreviewType;
    PreviewType type = PreviewType::Target;

    std::vector<TargetCounter*> EmitCounters() override { return {}; }
};

void RegisterTargetPanelComponents();
