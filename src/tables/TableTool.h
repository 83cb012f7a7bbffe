#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Framework::Tables {

class TableTool final {
public:
    TableTool() = default;

    // The text of the table file at filePath, or of its variant for the account's advertising
    // channel when that exists; none when neither file is there.
    static std::optional<std::string> GetTxt(const std::string& filePath);

    // What the loader reads of the stored profile; the player data fills these at start-up: whether the
    // storage has loaded, and the account's advertising channel. Unset, the storage reads as not loaded.
    static inline std::function<bool()> storageInited;
    static inline std::function<std::optional<std::string>()> accountAdChannel;
};

}  // namespace Framework::Tables
