#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/LevelParameter.h"

// One goal of a level: the goal's template name, the element it counts and its settings.
class LevelGoalInfo final {
public:
    LevelGoalInfo(std::string prefabName, std::int32_t goalId)
        : prefabName(std::move(prefabName)), goalId(goalId) {}

    std::string prefabName;
    std::int32_t goalId;
    ParameterList parameters;

    LevelParameter& operator[](const std::string& name) { return FindOrAddParameter(parameters, name); }
    bool HasParameter(const std::string& name) const { return FindParameter(parameters, name) != nullptr; }

    // Copies the record alone: the copy holds the same parameter objects.
    std::shared_ptr<LevelGoalInfo> Clone() const { return std::make_shared<LevelGoalInfo>(*this); }
    std::shared_ptr<LevelGoalInfo> DeepCopy() const;
    std::string ToString() const;
};
