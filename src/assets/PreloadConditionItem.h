#pragma once

#include <cstdint>
#include <string>

// A manifest entry naming a group to fetch once a task condition holds.
struct PreloadConditionItem {
    int32_t taskCondition = 0;
    std::string groupName;

    bool operator==(const PreloadConditionItem&) const = default;
};
