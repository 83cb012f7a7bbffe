/*
 * Declares a mail row whose Columns() list binds JSON keys to members, and passes its own
 * RowOptions to the RowTable base.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Mail": no registry instance. Every column is read even when its key is missing.
class TableMail final : public RowTable<TableMail, int, RowOptions{.testsKeys = false, .readsText = false}> {
public:
    int Id = 0;
    std::optional<std::string> Photo;
    std::optional<std::string> Title;
    std::optional<std::string> Content;
    std::optional<List_Triangle_int_int_int> Reward;
    std::optional<std::string> Sender;
    std::optional<std::string> Yours;

    static constexpr auto Columns() {
        // Given no cell, ReadCell sets an int to 0 and a text to nullopt, while a list such as
        // Reward is still emplaced and so holds a value.
        return std::tuple{
            Column{"Id", &TableMail::Id},
            Column{"Photo", &TableMail::Photo},
            Column{"Title", &TableMail::Title},
            Column{"Content", &TableMail::Content},
            Column{"Reward", &TableMail::Reward},
            Column{"Sender", &TableMail::Sender},
            Column{"Yours", &TableMail::Yours},
        };
    }
};

}  // namespace Framework::Tables
