#pragma once

#include <optional>
#include <string>

namespace Framework::Tables {

class TableTool final {
public:
    TableTool() = default;

    // The text of the table file at filePath, or of its variant for the account's advertising
    // channel when that exists; none when neither file is there.
    static std::optional<std::string> GetTxt(const std::string& filePath);
};

}  // namespace Framework::Tables
