/*
 * Reads and writes the player's stored record on each call, applying the rules for goods and lives
 * on the way. Coins and lives are entries in the same goods map as other items, found by ids from
 * the game tables, so AddCoin ends in SetGoodsCount. The callbacks in UserInfo::lives may be
 * unset, so each is tested before its call. _newGoods is kept in memory, outside the record.
 */
#include "data/UserInfo.h"

#include <algorithm>
#include <cstdint>

#include "data/StorageManager.h"
#include "tables/Table.h"

using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

namespace {

int LifeMaxCount() {
    return UserInfo::lives.maxCount ? UserInfo::lives.maxCount() : Table::GameConst.default_life();
}

bool InfiniteLife() { return UserInfo::lives.infiniteLife && UserInfo::lives.infiniteLife(); }

}  // namespace

StorageUserInfo* UserInfo::User() { return StorageManager::Inst()->GetStorage<StorageUserInfo>(); }

int UserInfo::Level() {
    if (User()->Level() <= 0) Level(1);
    return User()->Level();
}

void UserInfo::Level(int value) { User()->Level(value); }

int UserInfo::Coins() { return GetGoodsCount(Table::GoodsId.Coin()); }

void UserInfo::AddCoin(int coin, WrenfoldPos eventName) {
    SetGoodsCount(Table::GoodsId.Coin(), Coins() + coin, eventName);
}

int UserInfo::Energy() { return GetGoodsCount(Table::GoodsId.Energy()); }

void UserInfo::Energy(int value) {
    const int max = LifeMaxCount();
    // Must run before the write below, because the stored count tells whether lives were full.
    // With a maximum of 5, going from 5 to 4 starts the count-down, while 4 to 3 does not.
    if (Energy() >= max && value < max && lives.startCountDown) lives.startCountDown();
    // With a maximum of 5, a value of 7 is stored as 5 and -1 as 0.
    User()->GoodsCount().Item(Table::GoodsId.Energy(), std::max(0, std::min(value, max)));
}

void UserInfo::ChangeEnergy(int count, WrenfoldPos) {
    // Gains are dropped here as well as costs.
    if (InfiniteLife()) return;
    Energy(Energy() + count);
}

int UserInfo::GetGoodsCount(int goodsId) { return User()->GoodsCount().Item(goodsId); }

void UserInfo::SetGoodsCount(int goodsId, int count, WrenfoldPos) {
    auto& ids = Table::GoodsId;
    // Seconds granted per unit; 0 marks goods that are stored as a plain count.
    int64_t perUnit = 0;
    if (goodsId == ids.InfiniteEnergy1H())
        perUnit = 3600;
    else if (goodsId == ids.InfiniteEnergy6H())
        perUnit = 21600;
    else if (goodsId == ids.InfiniteEnergy12H())
        perUnit = 43200;
    else if (goodsId == ids.InfiniteEnergy24H())
        perUnit = 86400;
    if (perUnit != 0) {
        // The product is formed in 64 bits: two 6-hour items add 2 * 21600 = 43200 seconds.
        if (lives.addInfiniteLife) lives.addInfiniteLife(static_cast<int32_t>(count * perUnit));
        User()->GoodsCount().Item(goodsId, 0);
        return;
    }
    User()->GoodsCount().Item(goodsId, count);
}

void UserInfo::ChangeGoodsCount(int goodsId, int count, WrenfoldPos eventName) {
    // SetGoodsCount leaves infinite-life goods at 0, so for them the sum is just count and time
    // already granted is not added again.
    SetGoodsCount(goodsId, GetGoodsCount(goodsId) + count, eventName);
    _newGoods[goodsId] += count;
}

int UserInfo::ContinuedWinCount() { return User()->continuedWinCount(); }

void UserInfo::ContinuedWinCount(int value) { User()->continuedWinCount(std::max(value, 0)); }

int UserInfo::CurrentContinuedWinRewardLevel() { return getContinuedWinRewardLevel(ContinuedWinCount()); }

int UserInfo::getContinuedWinRewardLevel(int continuedWinCount) {
    // With a constant of 3, a streak of 7 gives 3 and a streak of 2 gives 2.
    return std::min(continuedWinCount, Table::GameConst.continuedWin_maxBouns());
}

void UserInfo::SetLevelScore(int level, int score) { User()->LevelScore().Item(level, score); }

int UserInfo::HeadIconID() { return User()->HeadIconID(); }

void UserInfo::HeadIconID(int value) { User()->HeadIconID(value); }

std::optional<std::string> UserInfo::NickName() { return User()->NickName(); }

void UserInfo::NickName(std::optional<std::string> value) { User()->NickName(std::move(value)); }

int UserInfo::PayTotal() { return User()->PayTotal(); }

void UserInfo::PayTotal(int value) { User()->PayTotal(value); }

Framework::Storage::StorageList<int>& UserInfo::AlreadyGuide() { return User()->AlreadyGuide(); }

Framework::Storage::StorageList<std::string>& UserInfo::Purchased() { return User()->Purchased(); }

void UserInfo::SaveGuide(int groupId) {
    // Saving the same group again leaves the list unchanged.
    if (!AlreadyGuide().Contains(groupId)) AlreadyGuide().Add(groupId);
}
