/*
 * Keeps per-level counters and the coin count from which the level began. Clear must run before
 * the level changes the coins, or that starting figure is wrong.
 */
#include "data/ChangedDataInLevel.h"

#include "data/DataManager.h"

namespace KVX::Scripts::Framework::Data::DataFramework {

void ChangedDataInLevel::Clear() {
    _preLevelUsedGoods.clear();
    _inLevelUsedGoods.clear();
    _buyLifeCount = 0;
    _watchAdCount = 0;
    _wheelGotLifeCount = 0;
    _coinNumAtLevelStart = DataManager::Inst()->userInfo()->Coins();
}

// A goods id not seen before starts at 0, so its first use gives 1.
void ChangedDataInLevel::AddPreLevelGoodsUseCount(int goodsId) { ++_preLevelUsedGoods[goodsId]; }

void ChangedDataInLevel::AddInLevelGoodsUseCount(int goodsId) { ++_inLevelUsedGoods[goodsId]; }

void ChangedDataInLevel::ReduceInLevelGoodsUseCount(int goodsId) {
    auto it = _inLevelUsedGoods.find(goodsId);
    if (it == _inLevelUsedGoods.end()) return;
    // A count of 2 becomes 1 and stays; a count of 1 reaches 0 and its entry goes.
    if (--it->second <= 0) _inLevelUsedGoods.erase(it);
}

}  // namespace KVX::Scripts::Framework::Data::DataFramework
