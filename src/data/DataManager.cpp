/*
 * Creates the player's data objects on first use and gives a new profile its starting values. The
 * accessors return plain pointers to objects the manager owns, so callers must not delete them.
 * SetDefaultValue reads storage and the tables, so both must be ready before it runs.
 */
#include "data/DataManager.h"

#include "core/SystemClock.h"
#include "data/StorageManager.h"
#include "tables/Table.h"

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;
using Framework::Storage::StorageUserInfo;

UserInfo* DataManager::userInfo() {
    if (!_userInfo) {
        _userInfo = std::make_unique<UserInfo>();
        _userInfo->Initialize();
    }
    return _userInfo.get();
}

DataManager::LevelRecord* DataManager::ChangedDataInLevel() {
    if (!_changedDataInLevel) {
        _changedDataInLevel = std::make_unique<LevelRecord>();
        _changedDataInLevel->Initialize();
    }
    return _changedDataInLevel.get();
}

void DataManager::SetDefaultValue() {
    auto* storage = StorageManager::Inst();
    auto* user = storage->GetStorage<StorageUserInfo>();
    // The flag makes this a one-time step: a returning player at level 12 keeps that level, goods
    // and coins.
    if (!user->HasSetDefault()) {
        user->HasSetDefault(true);
        user->Level(1);
        auto& ids = Table::GoodsId;
        auto* info = userInfo();
        for (int booster : {ids.Hammer(), ids.Cropper(), ids.Weight(), ids.Tornado(), ids.Rocket(), ids.Bomb(),
                            ids.RainbowBall()})
            info->SetGoodsCount(booster, 0);
        info->Energy(Table::GameConst.default_life());
        info->SetGoodsCount(ids.Coin(), Table::GameConst.default_coin());
    }
    auto* account = storage->GetStorage<StorageAccountInfo>();
    // Outside the flag's block, so a profile that has its defaults but no install time still gets
    // one; a positive time is never overwritten here.
    if (account->InstallTime() <= 0) account->InstallTime(SystemClock::Now());
}
