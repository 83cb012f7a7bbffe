#pragma once

#include <functional>
#include <optional>
#include <string>

// The rows of the configuration tables that the panel framework reads: the language texts and the
// sound clips. The table registry sits above the framework and fills these at start-up; unset, the
// tables count as not read and hold no row.
struct UiTables {
    // A row of "Table/Language".
    struct LanguageRow {
        std::optional<std::string> CHA;
        std::optional<std::string> EN;
    };
    // A row of "Table/Sounds".
    struct SoundRow {
        std::optional<std::string> Sound_Res;
    };

    // Whether the tables may be read yet; start-up opens them after the asset update.
    static inline std::function<bool()> inited;
    // The row of a text id, none for no row. Before the tables are opened a read fails as the table's own
    // does.
    static inline std::function<std::optional<LanguageRow>(const std::string& id)> language;
    // The row of a sound id, none for no row; fails before the tables are opened, as above.
    static inline std::function<std::optional<SoundRow>(int id)> sound;

    static bool Inited() { return inited && inited(); }
    static std::optional<LanguageRow> Language(const std::string& id) {
        return language ? language(id) : std::nullopt;
    }
    static std::optional<SoundRow> Sound(int id) { return sound ? sound(id) : std::nullopt; }
};
