#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Singletons.h"
#include "level/MatchBIType.h"

// The state of the current level attempt that must outlive scene changes.
class LevelHelper final : public D_Singleton<LevelHelper> {
public:
    std::int32_t rocketDirection = 0;  // 0: the level's probability, 1: rows, 2: columns
    std::vector<std::int32_t> FrontBoosters;
    std::vector<std::int32_t> ContinuedWinBoosters;
    std::int32_t CacheUserBanknode = 0;
    std::int32_t CacheUserCoin = 0;
    std::int32_t cash = 500;
    std::int32_t LevelClearReward = 0;
    std::int32_t LevelStar = 0;
    std::int32_t ExtraMove = 0;
    std::int32_t retryCount = 0;
    std::int32_t retryReliveCount = 0;
    std::int32_t retryReliveCount_byAd = 0;
    std::int32_t score = 0;
    std::map<MatchBIHelper::MatchBIType, std::int32_t> LevelBehaviour;
    std::int32_t oldContinuedWin = -1;

    // A new attempt: the counters back to 0, the boosters and tally emptied, no win streak kept.
    // The rocket direction, the win-streak boosters and the retry count stay.
    void Reset();

    // Queues the extra-moves booster on the current session and answers the fail panel with Use.
    static void AddFiveMove(std::int32_t fromAd);
    // The attempt's count of the type; the date key is not used.
    static std::int32_t GetBehaviourCount(const std::string& dateKey, MatchBIHelper::MatchBIType type);
};
