/*
 * Maps one numbered sound record to a typed row with an integer key, unlike TableSound, which has
 * a field per sound.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Sounds": the numbered sound clips.
class TableSounds final : public RowTable<TableSounds, int> {
public:
    int Id = 0;
    std::optional<std::string> Sound_Res;   // clip path
    std::optional<std::string> Sound_Name;
    std::optional<std::string> Sound_Type;
    std::optional<std::string> beizhu;

    // The strings are the keys looked up in the file, so renaming a field must leave its string
    // alone.
    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableSounds::Id},
            Column{"Sound_Res", &TableSounds::Sound_Res},
            Column{"Sound_Name", &TableSounds::Sound_Name},
            Column{"Sound_Type", &TableSounds::Sound_Type},
            Column{"beizhu", &TableSounds::beizhu},
        };
    }
};

}  // namespace Framework::Tables
