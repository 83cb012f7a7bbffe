#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

// Built-in resources shipped beside the executable (settings objects), addressed without extension:
// "Settings/GameConfig" reads "<resources>/Settings/GameConfig.json".
class Resources final {
public:
    static std::optional<std::string> LoadText(const std::string& path);
    // Parsed JSON with member order kept; nullopt (and an error line) when missing or broken.
    static std::optional<nlohmann::ordered_json> LoadJson(const std::string& path);
};

}  // namespace engine
