/*
 * Declares the account record through macros that give each field a getter, a setter and a change
 * event, and lists the same fields once more for a visitor. The setters go through the change
 * protocol of the storage base, so writing an equal value does nothing.
 */
#pragma once

#include <optional>
#include <string>

#include "data/StorageRecord.h"

namespace Framework::Storage {

// Who the player is: ids, device, save counter.
class StorageAccountInfo final : public StorageRecord<StorageAccountInfo> {
    using Text = std::optional<std::string>;

    // Setting StorageId from 0 to 4 raises StorageAccountInfo_Change_StorageId with 0 and 4;
    // setting 4 again raises nothing.
    CHIPFALL_STORED(StorageAccountInfo, Text, Uid)
    CHIPFALL_STORED(StorageAccountInfo, Text, FbId)
    CHIPFALL_STORED(StorageAccountInfo, Text, AppleUserId)
    CHIPFALL_STORED(StorageAccountInfo, Text, DevId)
    CHIPFALL_STORED(StorageAccountInfo, Text, AppVersion)
    CHIPFALL_STORED(StorageAccountInfo, int, StorageVersion)
    CHIPFALL_STORED(StorageAccountInfo, int, StorageId)
    CHIPFALL_STORED(StorageAccountInfo, Text, OtherData)
    CHIPFALL_STORED(StorageAccountInfo, int, InstallTime)
    CHIPFALL_STORED(StorageAccountInfo, int, OnlineDay)
    CHIPFALL_STORED(StorageAccountInfo, Text, adChannel)

public:
    StorageAccountInfo();

    // Self is a template parameter so that one list can serve const and mutable records. A new
    // field has to be added here as well as above, or the visitor does not reach it.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        CHIPFALL_FIELD(StorageAccountInfo, Uid);
        CHIPFALL_FIELD(StorageAccountInfo, FbId);
        CHIPFALL_FIELD(StorageAccountInfo, AppleUserId);
        CHIPFALL_FIELD(StorageAccountInfo, DevId);
        CHIPFALL_FIELD(StorageAccountInfo, AppVersion);
        CHIPFALL_FIELD(StorageAccountInfo, StorageVersion);
        CHIPFALL_FIELD(StorageAccountInfo, StorageId);
        CHIPFALL_FIELD(StorageAccountInfo, OtherData);
        CHIPFALL_FIELD(StorageAccountInfo, InstallTime);
        CHIPFALL_FIELD(StorageAccountInfo, OnlineDay);
        CHIPFALL_FIELD(StorageAccountInfo, adChannel);
    }
};

}  // namespace Framework::Storage
