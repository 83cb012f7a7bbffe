/*
 * Declares a small row type keyed by int, whose Columns() list names the JSON key for each member.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Fun": read by nothing.
class TableFun final : public RowTable<TableFun, int> {
public:
    int Id = 0;
    std::optional<std::string> RoldId;
    std::optional<std::string> Context;
    int ActiveTask = 0;

    // A new member also needs an entry here, or no key is bound to it.
    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableFun::Id},
            Column{"RoldId", &TableFun::RoldId},
            Column{"Context", &TableFun::Context},
            Column{"ActiveTask", &TableFun::ActiveTask},
        };
    }
};

}  // namespace Framework::Tables
