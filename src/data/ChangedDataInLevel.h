#pragma once

#include <map>

#include "data/IBaseInfo.h"

namespace KVX::Scripts::Framework::Data::DataFramework {

// What the running level used and bought, for the level-end analytics; never stored.
class ChangedDataInLevel final : public IBaseInfo {
public:
    void Initialize() override {}

    // Empties both dictionaries, zeroes the counters and takes the coins now.
    void Clear();
    void AddPreLevelGoodsUseCount(int goodsId);
    void AddInLevelGoodsUseCount(int goodsId);
    // An entry that reaches 0 is removed; an absent one is left alone.
    void ReduceInLevelGoodsUseCount(int goodsId);
    void AddBuyLifeCount() { ++_buyLifeCount; }
    void AddWatchAdCount() { ++_watchAdCount; }
    void AddWheelGotLifeCount() { ++_wheelGotLifeCount; }

    const std::map<int, int>& PreLevelUsedGoods() const { return _preLevelUsedGoods; }
    const std::map<int, int>& InLevelUsedGoods() const { return _inLevelUsedGoods; }
    int BuyLifeCount() const { return _buyLifeCount; }
    void BuyLifeCount(int value) { _buyLifeCount = value; }
    int WatchAdCount() const { return _watchAdCount; }
    void WatchAdCount(int value) { _watchAdCount = value; }
    int WheelGotLifeCount() const { return _wheelGotLifeCount; }
    void WheelGotLifeCount(int value) { _wheelGotLifeCount = value; }
    int CoinNumAtLevelStart() const { return _coinNumAtLevelStart; }
    void CoinNumAtLevelStart(int value) { _coinNumAtLevelStart = value; }

private:
    std::map<int, int> _preLevelUsedGoods;
    std::map<int, int> _inLevelUsedGoods;
    int _buyLifeCount = 0;
    int _watchAdCount = 0;
    int _wheelGotLifeCount = 0;
    int _coinNumAtLevelStart = 0;
};

}  // namespace KVX::Scripts::Framework::Data::DataFramework
