#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "tables/RowTable.h"

namespace Framework::Tables {

// "Table/PurchaseReward": rewards for coins bought in total.
class TablePurchaseReward final : public RowTable<TablePurchaseReward, int> {
public:
    int Id = 0;
    int Coin = 0;                        // threshold of coins bought
    std::optional<Dic_int_int> Rewards;  // goods id to count
    int CoinAdv = 0;

    static constexpr auto Columns() {
        return std::tuple{
            Column{"Id", &TablePurchaseReward::Id},
            Column{"Coin", &TablePurchaseReward::Coin},
            Column{"Rewards", &TablePurchaseReward::Rewards},
            Column{"CoinAdv", &TablePurchaseReward::CoinAdv},
        };
    }
};

}  // namespace Framework::Tables
