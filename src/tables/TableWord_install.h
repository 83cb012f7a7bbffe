#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Word_install": no registry instance. Every column is read even when its key is missing.
class TableWord_install final : public RowTable<TableWord_install, int, RowOptions{.testsKeys = false, .readsText = false}> {
public:
    int Id = 0;
    std::optional<std::string> Layout;
    std::optional<List_Triangle_int_int_int> Reward;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableWord_install::Id},
            Column{"Layout", &TableWord_install::Layout},
            Column{"Reward", &TableWord_install::Reward},
        };
    }
};

}  // namespace Framework::Tables
