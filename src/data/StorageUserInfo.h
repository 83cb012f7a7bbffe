/*
 * Declares the player's progress and walks it in Fields, the single list from which StorageRecord
 * writes, reads and clears the record. A scalar reaches the visitor with its change event and
 * flag, a container with its key alone, and Clear tells the two apart by that difference.
 * StorageManager files the record under its class name, so renaming the class also means changing
 * that key and losing sight of data stored under the old one.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/MailData.h"
#include "data/StorageRecord.h"

namespace Framework::Storage {

// The game progress: level, stars, goods, life timers, tutorial flags, daily counters.
class StorageUserInfo final : public StorageRecord<StorageUserInfo> {
    using Text = std::optional<std::string>;
    // Field named like its element type.
    using MailList = StorageList<::MailData>;

    // The field name is also its stored key, with an underscore in front. Renaming a field
    // therefore leaves its old value unread, and the new field starts from its default.
    CHIPFALL_STORED(StorageUserInfo, bool, HasSetDefault)
    CHIPFALL_STORED(StorageUserInfo, bool, HasGive5Star)
    CHIPFALL_STORED(StorageUserInfo, int, HeadIconID)
    CHIPFALL_STORED(StorageUserInfo, Text, NickName)
    CHIPFALL_STORED(StorageUserInfo, int, Level)
    CHIPFALL_STORED(StorageUserInfo, int, CurStar)
    CHIPFALL_STORED(StorageUserInfo, bool, Rated)
    CHIPFALL_STORED(StorageUserInfo, bool, HasTutorialPersonalRace)
    CHIPFALL_STORED(StorageUserInfo, bool, HasTutorialDailyTarget)
    CHIPFALL_STORED(StorageUserInfo, bool, HasTutorialDailyWheel)
    CHIPFALL_STORED(StorageUserInfo, bool, HasFirstPurchase)
    CHIPFALL_STORED(StorageUserInfo, int, PayTotal)
    CHIPFALL_STORED(StorageUserInfo, int, CountDownTime)
    CHIPFALL_STORED(StorageUserInfo, int, InfiniteLifeStartTime)
    CHIPFALL_STORED(StorageUserInfo, int, InfiniteLifeTimeSpan)
    CHIPFALL_STORED(StorageUserInfo, int, GuideFinishLevel)
    CHIPFALL_STORED(StorageUserInfo, int, LevelBox_GainLevel)
    CHIPFALL_STORED(StorageUserInfo, int, continuedWinCount)
    CHIPFALL_STORED(StorageUserInfo, int, FreeWheelStarTime)
    CHIPFALL_STORED(StorageUserInfo, int, LoginRewardDate)
    CHIPFALL_STORED(StorageUserInfo, int, LoginRewardDay)
    CHIPFALL_STORED(StorageUserInfo, int, TutorialRewardLevel)
    CHIPFALL_STORED(StorageUserInfo, int, PurchaseCoinsAmount)
    CHIPFALL_STORED(StorageUserInfo, int, PurchaRewardLevel)
    CHIPFALL_STORED(StorageUserInfo, int, LoginRewardLastDay)
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, MailList, MailData)
    using GoodsCountMap = StorageDictionary<int, int>;
    // The alias is needed because the preprocessor would split StorageDictionary<int, int> at its
    // comma into two macro arguments. StorageList<int> has no comma and can be passed directly.
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, GoodsCountMap, GoodsCount)
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, StorageList<int>, AlreadyGuide)
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, StorageList<std::string>, Purchased)
    using AdWheelCountMap = StorageDictionary<std::string, int>;
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, AdWheelCountMap, AdWheelCount)
    using DailyWheelMap = StorageDictionary<std::string, int>;
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, DailyWheelMap, DailyWheel)
    using DailyAdWheelCountMap = StorageDictionary<std::string, int>;
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, DailyAdWheelCountMap, DailyAdWheelCount)
    using DailyBIMap = StorageDictionary<std::string, std::map<int, int>>;
    // Text keys outside, number keys inside: {"a": {"3": 1}} loads as entry "a" holding 3 -> 1. A
    // bad inner value is logged under a path such as "_DailyBI.a.3".
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, DailyBIMap, DailyBI)
    using DailyTargetRewardCollectedMap = StorageDictionary<std::string, bool>;
    // Only JSON true and false are accepted as values; a stored 1 is logged and loads as false.
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, DailyTargetRewardCollectedMap, DailyTargetRewardCollected)
    using LevelScoreMap = StorageDictionary<int, int>;
    // The number keys are stored as text: "12" loads as 12, and an entry whose key is not a whole
    // number is skipped.
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, LevelScoreMap, LevelScore)
    using DailyAdPlayCountMap = StorageDictionary<std::string, int>;
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, DailyAdPlayCountMap, DailyAdPlayCount)
    // Store transaction id -> when its goods were credited; a purchase the store hands over again
    // is not credited twice. A dictionary, so a server merge does not repeat entries.
    using PurchaseTransactionMap = StorageDictionary<std::string, int>;
    CHIPFALL_STORED_CONTAINER(StorageUserInfo, PurchaseTransactionMap, PurchaseTransactions)

public:
    StorageUserInfo();

    // Self is const when ToJson walks the record and non-const for FromJson and Clear, so one list
    // serves all three. The macros use the names self and visit directly, so these parameters
    // cannot be renamed on their own.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        // ToJson writes the keys in the order of this list, because the document is an ordered
        // one.
        CHIPFALL_FIELD(StorageUserInfo, HasSetDefault);
        CHIPFALL_FIELD(StorageUserInfo, HasGive5Star);
        CHIPFALL_FIELD(StorageUserInfo, HeadIconID);
        // Clear sets this to empty text instead of no text, so it is then stored as "" and not as
        // null.
        CHIPFALL_FIELD(StorageUserInfo, NickName);
        // Expands to visit("_Level", self._Level, StorageUserInfo::StorageUserInfo_Change_Level,
        // self._Level_immediately).
        CHIPFALL_FIELD(StorageUserInfo, Level);
        CHIPFALL_FIELD(StorageUserInfo, CurStar);
        CHIPFALL_FIELD(StorageUserInfo, Rated);
        CHIPFALL_FIELD(StorageUserInfo, HasTutorialPersonalRace);
        CHIPFALL_FIELD(StorageUserInfo, HasTutorialDailyTarget);
        CHIPFALL_FIELD(StorageUserInfo, HasTutorialDailyWheel);
        CHIPFALL_FIELD(StorageUserInfo, HasFirstPurchase);
        CHIPFALL_FIELD(StorageUserInfo, PayTotal);
        CHIPFALL_FIELD(StorageUserInfo, CountDownTime);
        CHIPFALL_FIELD(StorageUserInfo, InfiniteLifeStartTime);
        CHIPFALL_FIELD(StorageUserInfo, InfiniteLifeTimeSpan);
        CHIPFALL_FIELD(StorageUserInfo, GuideFinishLevel);
        CHIPFALL_FIELD(StorageUserInfo, LevelBox_GainLevel);
        CHIPFALL_FIELD(StorageUserInfo, continuedWinCount);
        CHIPFALL_FIELD(StorageUserInfo, FreeWheelStarTime);
        CHIPFALL_FIELD(StorageUserInfo, LoginRewardDate);
        CHIPFALL_FIELD(StorageUserInfo, LoginRewardDay);
        CHIPFALL_FIELD(StorageUserInfo, TutorialRewardLevel);
        CHIPFALL_FIELD(StorageUserInfo, PurchaseCoinsAmount);
        CHIPFALL_FIELD(StorageUserInfo, PurchaRewardLevel);
        CHIPFALL_FIELD(StorageUserInfo, LoginRewardLastDay);
        // From here on the visitor gets just a key and a field, and Clear calls the field's own
        // Clear. Loading a second document into the same record appends to the lists but goes key
        // by key in the dictionaries, so entries that must not repeat belong in a dictionary.
        CHIPFALL_CONTAINER_FIELD(MailData);
        CHIPFALL_CONTAINER_FIELD(GoodsCount);
        CHIPFALL_CONTAINER_FIELD(AlreadyGuide);
        CHIPFALL_CONTAINER_FIELD(Purchased);
        CHIPFALL_CONTAINER_FIELD(AdWheelCount);
        CHIPFALL_CONTAINER_FIELD(DailyWheel);
        CHIPFALL_CONTAINER_FIELD(DailyAdWheelCount);
        CHIPFALL_CONTAINER_FIELD(DailyBI);
        CHIPFALL_CONTAINER_FIELD(DailyTargetRewardCollected);
        CHIPFALL_CONTAINER_FIELD(LevelScore);
        CHIPFALL_CONTAINER_FIELD(DailyAdPlayCount);
        // A new field needs an entry here as well as its declaration; without one it is neither
        // saved, loaded nor cleared.
        CHIPFALL_CONTAINER_FIELD(PurchaseTransactions);
    }
};

}  // namespace Framework::Storage
