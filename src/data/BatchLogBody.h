#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "net/Body.h"

// "CCBatchLog": a batch of cached analytics items and the device time it was built at.
class BatchLogBody final : public Body {
public:
    // items: the JSON array of cache items to send.
    BatchLogBody(std::string name, const nlohmann::ordered_json& items);

    std::optional<std::string> logStr;
    std::optional<std::string> localTime;

protected:
    void WriteJson(nlohmann::ordered_json& json) const override;
};
