/*
 * Turns game happenings into analytics events, each a map of text values passed under an event
 * name to AnalyticsTool::Analytics. An event method hands Send a lambda that fills the map through
 * Add, Text and AddDicAsJsonToDic; Send runs it at once, logs a std::exception and passes the map
 * on. No state is kept between calls, so an event is built from its arguments alone. Key strings
 * are written out in the methods, and within one event they must differ, because Add throws on a
 * repeat.
 */
#include "data/TableBI.h"

#include <exception>
#include <functional>
#include <stdexcept>

#include "core/DebugUtil.h"

namespace {

// Fills the keys, logging a failure with the event name, and records what was added.
void Send(const std::string& eventName, const std::function<void(TableBI::Values&)>& fill) {
    // A fresh map for each event, so no key can carry over from an earlier one.
    TableBI::Values dic;
    try {
        // An exception ends the filling early, but the keys added before it stay in dic. If the
        // third Add throws, the map still holds the first two keys.
        fill(dic);
    } catch (const std::exception& e) {
        DebugUtil::LogError(eventName + ":" + e.what());
    }
    // Runs after a failed fill too, with whatever was added. The call is outside the try, so an
    // exception from it reaches the caller.
    AnalyticsTool::Analytics(eventName, std::move(dic));
}

// Shared by Complete_Level and Fail_Level, so both events carry the same ten keys and differ in
// name alone. A key added here appears in both.
void LevelEnd(const std::string& eventName, int LevelId, int RemainMoves, int CoinNum,
              const TableBI::GoodsCounts& PreUsedGoods, const TableBI::GoodsCounts& InUsedGoods, int buyLifeCount,
              int watchAdCount, int wheelGotLifeCount, int continuedWinRewardLevel, int usedCoinNum) {
    // Capturing by reference works because Send calls the lambda before it returns. Keeping the
    // lambda for later would leave the references dangling.
    Send(eventName, [&](TableBI::Values& d) {
        TableBI::Add(d, "LevelId", TableBI::Text(LevelId));
        TableBI::Add(d, "RemainMoves", TableBI::Text(RemainMoves));
        TableBI::Add(d, "CoinNum", TableBI::Text(CoinNum));
        // The goods map becomes one text value: counts of 2 for id 3 and 1 for id 11 are stored as
        // {"3":2,"11":1}.
        TableBI::AddDicAsJsonToDic<int, int>(d, "PreUsedGoods", PreUsedGoods);
        TableBI::AddDicAsJsonToDic<int, int>(d, "InUsedGoods", InUsedGoods);
        TableBI::Add(d, "buyLifeCount", TableBI::Text(buyLifeCount));
        TableBI::Add(d, "watchAdCount", TableBI::Text(watchAdCount));
        TableBI::Add(d, "wheelGotLifeCount", TableBI::Text(wheelGotLifeCount));
        TableBI::Add(d, "continuedWinRewardLevel", TableBI::Text(continuedWinRewardLevel));
        TableBI::Add(d, "usedCoinNum", TableBI::Text(usedCoinNum));
    });
}

}  // namespace

void TableBI::Add(Values& dic, const std::string& key, std::string value) {
    // The explicit test turns a repeated key into an exception, and the first value stays in
    // place. During a fill, Send logs that exception with the event name.
    if (dic.find(key) != dic.end())
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    dic.emplace(key, std::move(value));
}

void TableBI::InitTime(const Values& initCostTimeByStep) {
    Send("InitTime", [&](Values& d) {
        // The steps are nested as JSON text under one key, however many there are. Keys and values
        // are both strings here, so a value of 120 appears in quotes.
        AddDicAsJsonToDic<std::string, std::string>(d, "initCostTimeByStep", initCostTimeByStep);
    });
}

void TableBI::Ad_Reward(int step, int hasAd, int maxTimes, int64_t leftCoin, int adcount, int levelAdCount) {
    Send("Ad_Reward", [&](Values& d) {
        Add(d, "step", Text(step));
        // hasAd is an int, so it is sent as digits; a bool would select the other Text overload
        // and be sent as "True" or "False".
        Add(d, "hasAd", Text(hasAd));
        Add(d, "maxTimes", Text(maxTimes));
        // Selects the 64-bit overload of Text, so an amount beyond the int range keeps all its
        // digits.
        Add(d, "leftCoin", Text(leftCoin));
        Add(d, "adcount", Text(adcount));
        Add(d, "levelAdCount", Text(levelAdCount));
    });
}

void TableBI::Open_Close_Shop(const std::string& state, const std::string& Source, const std::string& ShopType) {
    // The recorded name is "Open_Shop", not the method's name. The state text is passed on as the
    // caller gives it, without a check against known values.
    Send("Open_Shop", [&](Values& d) {
        Add(d, "state", state);
        Add(d, "Source", Source);
        Add(d, "ShopType", ShopType);
    });
}

void TableBI::Custume_Click(int productId) {
    Send("Custume_Click", [&](Values& d) { Add(d, "productId", Text(productId)); });
}

void TableBI::PaySuccess(int productId, const std::string& storeId, int price, int userLevel, int coinsBeforePay,
                         int payTotalBeforePay, const std::string& pf, int isInPsrActivity) {
    // Numbers go through Text, while storeId and pf are added as they are, so an empty string
    // still produces its key.
    Send("PaySuccess", [&](Values& d) {
        Add(d, "productId", Text(productId));
        Add(d, "storeId", storeId);
        Add(d, "price", Text(price));
        Add(d, "userLevel", Text(userLevel));
        Add(d, "coinsBeforePay", Text(coinsBeforePay));
        Add(d, "payTotalBeforePay", Text(payTotalBeforePay));
        Add(d, "pf", pf);
        Add(d, "isInPsrActivity", Text(isInPsrActivity));
    });
}

void TableBI::Click_Level(int LevelId) {
    Send("Click_Level", [&](Values& d) { Add(d, "LevelId", Text(LevelId)); });
}

void TableBI::Enter_Level(int LevelId) {
    Send("Enter_Level", [&](Values& d) { Add(d, "LevelId", Text(LevelId)); });
}

void TableBI::Return_Level(int LevelId) {
    Send("Return_Level", [&](Values& d) { Add(d, "LevelId", Text(LevelId)); });
}

void TableBI::Complete_Level(int LevelId, int RemainMoves, int CoinNum, const GoodsCounts& PreUsedGoods,
                             const GoodsCounts& InUsedGoods, int buyLifeCount, int watchAdCount,
                             int wheelGotLifeCount, int continuedWinRewardLevel, int usedCoinNum) {
    LevelEnd("Complete_Level", LevelId, RemainMoves, CoinNum, PreUsedGoods, InUsedGoods, buyLifeCount, watchAdCount,
             wheelGotLifeCount, continuedWinRewardLevel, usedCoinNum);
}

void TableBI::Fail_Level(int LevelId, int RemainMoves, int CoinNum, const GoodsCounts& PreUsedGoods,
                         const GoodsCounts& InUsedGoods, int buyLifeCount, int watchAdCount, int wheelGotLifeCount,
                         int continuedWinRewardLevel, int usedCoinNum) {
    LevelEnd("Fail_Level", LevelId, RemainMoves, CoinNum, PreUsedGoods, InUsedGoods, buyLifeCount, watchAdCount,
             wheelGotLifeCount, continuedWinRewardLevel, usedCoinNum);
}

void TableBI::NoWayOut_Level(int LevelId, int RemainMoves) {
    // Sends two of the keys that LevelEnd uses, spelled the same way, so the values can be
    // compared across these events.
    Send("NoWayOut_Level", [&](Values& d) {
        Add(d, "LevelId", Text(LevelId));
        Add(d, "RemainMoves", Text(RemainMoves));
    });
}

void TableBI::Login(int64_t Time) {
    Send("Login", [&](Values& d) { Add(d, "Time", Text(Time)); });
}

void TableBI::Daily_Sign(int DayNum, const GoodsCounts& Award) {
    Send("Daily_Sign", [&](Values& d) {
        Add(d, "DayNum", Text(DayNum));
        // Here "Award" is JSON text built from the counts, while Activity_Award stores its
        // caller's string under the same key without changing it.
        AddDicAsJsonToDic<int, int>(d, "Award", Award);
    });
}

void TableBI::Version_Updating(const std::string& OldAppVersion, const std::string& NewAppVersion,
                               const std::string& OldAssetVersion, const std::string& NewAssetVersion) {
    Send("Version_Updating", [&](Values& d) {
        Add(d, "OldAppVersion", OldAppVersion);
        Add(d, "NewAppVersion", NewAppVersion);
        Add(d, "OldAssetVersion", OldAssetVersion);
        Add(d, "NewAssetVersion", NewAssetVersion);
    });
}

void TableBI::Activity_Award(int ActId, const std::string& Award) {
    Send("Activity_Award", [&](Values& d) {
        Add(d, "ActId", Text(ActId));
        Add(d, "Award", Award);
    });
}

void TableBI::Guild_succeed(int StepId) {
    Send("Guild_succeed", [&](Values& d) { Add(d, "StepId", Text(StepId)); });
}

void TableBI::Game_Start() {
    // The event has no keys, so the lambda leaves the map empty and the name carries the whole
    // message.
    Send("Game_Start", [](Values&) {});
}

void TableBI::Goods(const std::string& Action, int GoodsId, int64_t NewNum, int64_t ChangeNum) {
    Send("Goods", [&](Values& d) {
        Add(d, "Action", Action);
        Add(d, "GoodsId", Text(GoodsId));
        Add(d, "NewNum", Text(NewNum));
        // The sign is kept: a change of -3 is sent as "-3".
        Add(d, "ChangeNum", Text(ChangeNum));
    });
}

void TableBI::BindAccount(int accountType, const std::string& accountId) {
    Send("BindAccount", [&](Values& d) {
        Add(d, "accountType", Text(accountType));
        Add(d, "accountId", accountId);
    });
}

void TableBI::ErrorMsg(const std::string& msg, const std::string& action) {
    Send("ErrorMsg", [&](Values& d) {
        Add(d, "msg", msg);
        Add(d, "action", action);
    });
}

void TableBI::LimitGift(int type, int push, int giftId, int64_t coin, int intervalTime, int showTime) {
    Send("LimitGift", [&](Values& d) {
        Add(d, "type", Text(type));
        Add(d, "push", Text(push));
        Add(d, "giftId", Text(giftId));
        // The one 64-bit value in this event; the other numbers are plain ints. None of them is
        // checked for range.
        Add(d, "coin", Text(coin));
        Add(d, "intervalTime", Text(intervalTime));
        Add(d, "showTime", Text(showTime));
    });
}

void TableBI::Reviews(int type, int showNum, int showTime) {
    Send("Reviews", [&](Values& d) {
        Add(d, "type", Text(type));
        Add(d, "showNum", Text(showNum));
        Add(d, "showTime", Text(showTime));
    });
}
