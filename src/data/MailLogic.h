#pragma once

#include <vector>

namespace Framework::Storage {
class StorageUserInfo;
}

// The player's mail list. Nothing creates or deletes mail yet; the hooks are here for a mail screen.
class MailLogic final {
public:
    void Init() { Refreshe(); }
    // Fetches the progress record again.
    void Refreshe();
    // The server deleted these mails; only logged.
    void DelServerMailCallback(const std::vector<int>& deletedServerMails);

    Framework::Storage::StorageUserInfo* _storageUserInfo = nullptr;
};
