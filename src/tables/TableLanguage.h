#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Language": every text the game shows, by text id.
class TableLanguage final : public RowTable<TableLanguage, std::string> {
public:
    std::optional<std::string> Id;
    std::optional<std::string> CHA;  // Chinese
    std::optional<std::string> EN;   // English

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableLanguage::Id},
            Column{"CHA", &TableLanguage::CHA},
            Column{"EN", &TableLanguage::EN},
        };
    }
};

}  // namespace Framework::Tables
