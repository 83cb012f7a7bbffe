/*
 * Copies a goal together with its parameters and writes it as JSON.
 */
#include "board/LevelGoalInfo.h"

#include "board/Utils.h"

using Vexmor::GameCore::JsonFieldType;
using Vexmor::GameCore::Utils;

// The record copy duplicates only the parameter pointers, so the list is then rebuilt from deep
// copies.
std::shared_ptr<LevelGoalInfo> LevelGoalInfo::DeepCopy() const {
    auto copy = std::make_shared<LevelGoalInfo>(*this);
    copy->parameters = DeepCopyParameters(parameters);
    return copy;
}

std::string LevelGoalInfo::ToString() const {
    std::string text = Utils::ObjectToJson({
        {"prefabName", JsonFieldType::String, prefabName},
        {"goalId", JsonFieldType::Int, std::int64_t{goalId}},
    });
    // Takes off the closing brace so the parameter array can follow as the last member.
    text.pop_back();
    text += ",\"parameters\":" + ParametersToJson(parameters) + "}";
    return text;
}
