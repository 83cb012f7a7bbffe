#pragma once

#include <memory>

#include "core/Singletons.h"
#include "data/ChangedDataInLevel.h"
#include "data/UserInfo.h"

// Run-long holder of the profile facade and of the running level's usage record.
class DataManager final : public D_Singleton<DataManager> {
public:
    using LevelRecord = KVX::Scripts::Framework::Data::DataFramework::ChangedDataInLevel;

    // Set by the notched-screen simulation; nothing here reads it.
    bool SimulateChinScreen = false;

    // Created and initialised on first read.
    UserInfo* userInfo();
    LevelRecord* ChangedDataInLevel();

    // First-run goods, lives, coins and level, once per profile; the install time when unset.
    void SetDefaultValue();

private:
    std::unique_ptr<UserInfo> _userInfo;
    std::unique_ptr<LevelRecord> _changedDataInLevel;
};
