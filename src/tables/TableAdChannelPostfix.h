#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/AdChannelPostfix": advertising channel to the suffix of its table files.
class TableAdChannelPostfix final : public RowTable<TableAdChannelPostfix, std::string> {
public:
    std::optional<std::string> Id;       // channel
    std::optional<std::string> Postfix;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableAdChannelPostfix::Id},
            Column{"Postfix", &TableAdChannelPostfix::Postfix},
        };
    }
};

}  // namespace Framework::Tables
