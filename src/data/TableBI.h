/*
 * Declares the analytics event builders and the helpers that turn their arguments into text.
 * Everything is static and the class holds no data, so no instance is needed. An event's values
 * are all text: numbers pass through Text, nested maps become JSON in AddDicAsJsonToDic, and Add
 * stores the results and guards the keys.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "data/AnalyticsTool.h"

// One builder per analytics event: fills the event's keys in order and records it.
class TableBI final {
public:
    using Values = AnalyticsTool::Values;
    using GoodsCounts = std::map<int, int>;

    // Adds key with the JSON object text of dic2: its keys as member names, its values as JSON values.
    template <class T1, class T2, class Dic>
    static void AddDicAsJsonToDic(Values& dic, const std::string& key, const Dic& dic2) {
        // ordered_json keeps insertion order, so members follow the iteration order of dic2: keys
        // 2 and 10 stay that way, where the plain json type would sort them as text and put "10"
        // first. Starting from object() makes an empty dic2 give {} instead of null.
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [k, v] : dic2) {
            // The caller must name T1 and T2, since they can't be deduced from dic2. if constexpr
            // drops the unused branch, which matters because std::to_string does not compile for a
            // string key.
            if constexpr (std::is_arithmetic_v<T1>)
                object[std::to_string(k)] = static_cast<T2>(v);
            else
                object[std::string(k)] = static_cast<T2>(v);
        }
        // -1 gives compact text on one line, and false leaves non-ASCII characters unescaped. The
        // replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
        // throw and this key would never be added.
        Add(dic, key, object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    }

    // Step label to milliseconds text, in the order first recorded.
    static void InitTime(const Values& initCostTimeByStep);
    static void Ad_Reward(int step, int hasAd, int maxTimes, int64_t leftCoin, int adcount, int levelAdCount);
    static void Open_Close_Shop(const std::string& state, const std::string& Source, const std::string& ShopType);
    static void Custume_Click(int productId);
    static void PaySuccess(int productId, const std::string& storeId, int price, int userLevel, int coinsBeforePay,
                           int payTotalBeforePay, const std::string& pf, int isInPsrActivity);
    static void Click_Level(int LevelId);
    static void Enter_Level(int LevelId);
    static void Return_Level(int LevelId);
    // Takes the same parameters in the same order as Fail_Level. Many neighbours share a type, the
    // two goods maps included, so a swapped pair of arguments still compiles.
    static void Complete_Level(int LevelId, int RemainMoves, int CoinNum, const GoodsCounts& PreUsedGoods,
                               const GoodsCounts& InUsedGoods, int buyLifeCount, int watchAdCount,
                               int wheelGotLifeCount, int continuedWinRewardLevel, int usedCoinNum);
    static void Fail_Level(int LevelId, int RemainMoves, int CoinNum, const GoodsCounts& PreUsedGoods,
                           const GoodsCounts& InUsedGoods, int buyLifeCount, int watchAdCount, int wheelGotLifeCount,
                           int continuedWinRewardLevel, int usedCoinNum);
    static void NoWayOut_Level(int LevelId, int RemainMoves);
    static void Login(int64_t Time);
    static void Daily_Sign(int DayNum, const GoodsCounts& Award);
    static void Version_Updating(const std::string& OldAppVersion, const std::string& NewAppVersion,
                                 const std::string& OldAssetVersion, const std::string& NewAssetVersion);
    static void Activity_Award(int ActId, const std::string& Award);
    static void Guild_succeed(int StepId);
    static void Game_Start();
    static void Goods(const std::string& Action, int GoodsId, int64_t NewNum, int64_t ChangeNum);
    static void BindAccount(int accountType, const std::string& accountId);
    static void ErrorMsg(const std::string& msg, const std::string& action);
    static void LimitGift(int type, int push, int giftId, int64_t coin, int intervalTime, int showTime);
    static void Reviews(int type, int showNum, int showTime);

    // Adds a key once; a second add of the same key throws.
    static void Add(Values& dic, const std::string& key, std::string value);
    static std::string Text(int value) { return std::to_string(value); }
    static std::string Text(int64_t value) { return std::to_string(value); }
    // A string literal would convert to bool and end up here, so strings go to Add directly.
    static std::string Text(bool value) { return value ? "True" : "False"; }
};
