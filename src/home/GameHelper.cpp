/*
 * Gathers earned goods in the singleton's pending list and later drains it into the user's
 * profile. AddHomeGoods merges by id, and the coroutine credits each entry either directly or from
 * the landing callback of a coin flight.
 */
#include "home/GameHelper.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "data/WrenfoldPos.h"
#include "tables/Table.h"
#include "ui/TopBarManager.h"

namespace {

void Credit(int goodsId, int count) {
    DataManager::Inst()->userInfo()->ChangeGoodsCount(goodsId, count, WrenfoldPos::Unknown);
}

bool CoinItemShownInBar() {
    TopBarManager* bar = TopBarManager::Inst();
    if (!bar) return false;
    bar->InitContent();
    auto it = bar->topbarItems.find(TopBarType::Coin);
    // A key with an empty item counts as not shown.
    return it != bar->topbarItems.end() && it->second;
}

}  // namespace

void GameHelper::AddHomeGoods(int goodsId, int value) {
    auto& goods = Inst()->addGoodsAtHome;
    // The linear search keeps arrival order: adding 1:5, 2:3 and then 1:2 leaves 1:7, 2:3.
    auto it = std::find_if(goods.begin(), goods.end(), [goodsId](const auto& entry) { return entry.first == goodsId; });
    if (it == goods.end()) goods.emplace_back(goodsId, value);
    else it->second += value;
}

void GameHelper::AddHomeGoods(const Dic_int_int& goods) {
    for (const auto& [goodsId, value] : goods) AddHomeGoods(goodsId, value);
}

engine::Routine GameHelper::AddHomeFlyGoodsCoroutinue() {
    const int coin = Table::GoodsId.Coin();
    // Each entry leaves the list as it is credited, so what an ended routine did not reach stays
    // for the next entry.
    while (!Inst()->addGoodsAtHome.empty()) {
        auto& goods = Inst()->addGoodsAtHome;
        // Id and count are copied out because the erase below invalidates the front entry.
        const int goodsId = goods.front().first;
        const int count = goods.front().second;
        goods.erase(goods.begin());
        if (goodsId != coin || !CoinItemShownInBar()) {
            Credit(goodsId, count);
            continue;
        }
        // Captured by value, since the landing may come after this loop has moved on.
        TopBarManager::Inst()->Fly(TopBarType::Coin, {0, 0, 0}, [goodsId, count] { Credit(goodsId, count); });
        co_yield engine::WaitSeconds{0.3f};
    }
}
