/*
 * Holds a pointer to the stored user record, looked up anew at each refresh, and logs the count
 * and ids of mails deleted on the server without changing stored data.
 */
#include "data/MailLogic.h"

#include <string>

#include "core/DebugUtil.h"
#include "data/StorageManager.h"
#include "data/StorageUserInfo.h"

void MailLogic::Refreshe() {
    _storageUserInfo = Framework::Storage::StorageManager::Inst()->GetStorage<Framework::Storage::StorageUserInfo>();
}

void MailLogic::DelServerMailCallback(const std::vector<int>& deletedServerMails) {
    DebugUtil::Log(" remove server mail call back deletedServerMails.count" + std::to_string(deletedServerMails.size()));
    for (int id : deletedServerMails) DebugUtil::Log("remove read server mail storage:" + std::to_string(id));
}
