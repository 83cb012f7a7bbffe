#pragma once

#include <cstdint>

// Where a goods or lives change comes from. The receiving operations take it and do not use it.
enum class WrenfoldPos : int32_t {
    Unknown = 0,
    TimeLengthGot = 116,
    CompleteLevelGotEnergy = 119,
    AddEnergyByInfiniteEnergy = 121,
    BuyEnergyAddEnergy = 130,
    BuyEnergyCostCoin = 131,
    BuyItemAddItem = 132,
    BuyItemCostCoin = 133,
    EnterLevelCostEnergy = 134,
    BeforeEnterLevelUseItem = 136,
    UseItemInLevel = 137,
    UseCoinPlayOn = 138,
};
