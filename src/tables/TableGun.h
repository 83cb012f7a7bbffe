#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Gun": no registry instance. Every column is read even when its key is missing.
class TableGun final : public RowTable<TableGun, int, RowOptions{.testsKeys = false, .readsText = false}> {
public:
    int Id = 0;
    std::optional<std::string> GunPrefab;
    int GunType = 0;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableGun::Id},
            Column{"GunPrefab", &TableGun::GunPrefab},
            Column{"GunType", &TableGun::GunType},
        };
    }
};

}  // namespace Framework::Tables
