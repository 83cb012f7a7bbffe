/*
 * Maps one tutorial dialog record to a typed row keyed by its text id, with Columns naming the
 * file key for each field.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/UITutorial": tutorial dialogs outside the board, by id.
class TableUITutorial final : public RowTable<TableUITutorial, std::string> {
public:
    std::optional<std::string> Id;
    std::optional<std::string> Msg;
    std::optional<std::string> Text;  // language id of the dialog
    int TextYOffset = 0;
    bool HasContiueBtn = false;

    // Each entry ties a key to a member, whose type picks the ReadCell overload that converts the
    // cell.
    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableUITutorial::Id},
            Column{"Msg", &TableUITutorial::Msg},
            Column{"Text", &TableUITutorial::Text},
            Column{"TextYOffset", &TableUITutorial::TextYOffset},
            Column{"HasContiueBtn", &TableUITutorial::HasContiueBtn},
        };
    }
};

}  // namespace Framework::Tables
