#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/IBaseInfo.h"
#include "data/StorageContainers.h"
#include "data/WrenfoldPos.h"

namespace Framework::Storage {
class StorageUserInfo;
}

// The player-profile facade: level, coins, lives, goods, win streak and the rest, read from and
// written to the stored user record at each call, with the rules of goods and lives.
class UserInfo final : public IBaseInfo {
public:
    void Initialize() override {}

    // A stored level of 0 or below is first written as 1.
    int Level();
    void Level(int value);

    int Coins();
    // A negative coin spends; nothing bounds the result.
    void AddCoin(int coin, WrenfoldPos eventName = WrenfoldPos::Unknown);

    int Energy();
    // Clamped to [0, lives maximum]; dropping from full starts the refill count-down.
    void Energy(int value);
    // Ignored while an infinite-life period runs.
    void ChangeEnergy(int count, WrenfoldPos eventName = WrenfoldPos::Unknown);

    int GetGoodsCount(int goodsId);
    // Infinite-life goods turn into time and are stored as 0.
    void SetGoodsCount(int goodsId, int count, WrenfoldPos eventName = WrenfoldPos::Unknown);
    // Also adds count to NewGoods, whatever the sign.
    void ChangeGoodsCount(int goodsId, int count, WrenfoldPos eventName = WrenfoldPos::Unknown);

    // Goods gained since the inventory last cleared them; not stored.
    std::map<int, int>& NewGoods() { return _newGoods; }
    void NewGoods(std::map<int, int> value) { _newGoods = std::move(value); }

    int ContinuedWinCount();
    // A negative streak is stored as 0.
    void ContinuedWinCount(int value);
    int CurrentContinuedWinRewardLevel();
    // The smaller of the streak and the game constant "continuedWin_maxBouns".
    int getContinuedWinRewardLevel(int continuedWinCount);

    void SetLevelScore(int level, int score);

    int HeadIconID();
    void HeadIconID(int value);
    std::optional<std::string> NickName();
    void NickName(std::optional<std::string> value);
    int PayTotal();
    void PayTotal(int value);

    Framework::Storage::StorageList<int>& AlreadyGuide();
    Framework::Storage::StorageList<std::string>& Purchased();
    void SaveGuide(int groupId);

    // The lives service the profile calls; the home screens fill it at start-up. Unset, the maximum is
    // the game constant "default_life", no count-down starts and no infinite-life period runs or begins.
    struct Lives {
        std::function<int()> maxCount;
        std::function<void()> startCountDown;
        std::function<bool()> infiniteLife;
        std::function<void(int seconds)> addInfiniteLife;
    };
    static inline Lives lives;

private:
    static Framework::Storage::StorageUserInfo* User();

    std::map<int, int> _newGoods;
};
