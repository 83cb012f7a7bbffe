/*
 * Makes changes to four of the account fields raise the storage change counter too.
 */
#include "data/StorageAccountInfo.h"

namespace Framework::Storage {

StorageAccountInfo::StorageAccountInfo() {
    _OtherData_immediately = true;
    _InstallTime_immediately = true;
    _OnlineDay_immediately = true;
    _adChannel_immediately = true;
}

}  // namespace Framework::Storage
