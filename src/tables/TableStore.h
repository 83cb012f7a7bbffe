#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/Store": the shop's in-app products.
class TableStore final : public RowTable<TableStore, int> {
public:
    int Id = 0;
    std::optional<std::string> StoreId;  // the store's product id
    std::optional<std::string> Name;     // shown as it is
    std::optional<std::string> Icon;
    int ShowLevel = 0;
    int Coin = 0;
    std::optional<Dic_int_int> Content;  // goods id to count
    int NoAd = 0;
    int Price = 0;                       // hundredths of a dollar
    int Rank = 0;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TableStore::Id},
            Column{"StoreId", &TableStore::StoreId},
            Column{"Name", &TableStore::Name},
            Column{"Icon", &TableStore::Icon},
            Column{"ShowLevel", &TableStore::ShowLevel},
            Column{"Coin", &TableStore::Coin},
            Column{"Content", &TableStore::Content},
            Column{"NoAd", &TableStore::NoAd},
            Column{"Price", &TableStore::Price},
            Column{"Rank", &TableStore::Rank},
        };
    }
};

}  // namespace Framework::Tables
