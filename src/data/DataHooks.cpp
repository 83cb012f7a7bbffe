/*
 * Connects lower-level code to the player data through function hooks, so that code needs no
 * knowledge of the managers. InstallDataHooks only stores functions; the singletons are looked up
 * when a hook is called, so each call sees the current login, storage and language. It has to run
 * before the first request or table load that relies on these hooks.
 */
#include "data/DataHooks.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "assets/AssetBundleConfig.h"
#include "assets/AssetHooks.h"
#include "core/SystemClock.h"
#include "data/LoginManager.h"
#include "data/ServerDataManager.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageManager.h"
#include "data/TableBI.h"
#include "net/Body.h"
#include "net/HeartBeatInfo.h"
#include "tables/TableTool.h"
#include "ui/LanguageTool.h"

namespace {

using Framework::Storage::StorageAccountInfo;
using Framework::Storage::StorageManager;

// A value outside the named cases also ends as "unknown".
std::string ChannelName(Appchannel channel) {
    switch (channel) {
        case Appchannel::AppStore:
            return "AppStore";
        case Appchannel::GooglePlay:
            return "GooglePlay";
        case Appchannel::unknown:
            break;
    }
    return "unknown";
}

// Gives no value when storage is not ready, the account is absent, or its id is unset or empty, so
// callers never receive an empty id. As it is asked anew each time, an id gained by a later login
// is picked up.
std::optional<std::string> StoredUid() {
    auto* storage = StorageManager::Inst();
    if (!storage->Inited()) return std::nullopt;
    try {
        auto* account = storage->GetStorage<StorageAccountInfo>();
        if (account && account->Uid() && !account->Uid()->empty()) return account->Uid();
    } catch (const std::exception&) {
        // No account record: the request goes without a user id.
    }
    return std::nullopt;
}

}  // namespace

std::string AppChannelName() { return ChannelName(AssetBundleConfig::Inst()->AppChannel()); }

void InstallDataHooks() {
    // The three sources are matched by position: channel, language, then user id.
    Body::sources = {
        AppChannelName,
        [] { return LanguageTool::LangTypeName(LanguageTool::GetLangType()); },
        StoredUid,
    };
    HeartBeatInfo::hasSession = [] { return !LoginManager::Inst()->Session.empty(); };
    Framework::Tables::TableTool::storageInited = [] { return StorageManager::Inst()->Inited(); };
    // Reads the account without checking that storage is ready; storageInited above is the hook
    // that answers that.
    Framework::Tables::TableTool::accountAdChannel = [] {
        return StorageManager::Inst()->GetStorage<StorageAccountInfo>()->adChannel();
    };
    SystemClock::heartBeatServerTime = [] { return ServerDataManager::Inst()->heartBeatInfo()->serverTime; };
    using Framework::Asset::AssetHooks;
    AssetHooks::loginBody = []() -> std::shared_ptr<Body> { return LoginManager::Inst()->GetLoginBody(); };
    AssetHooks::versionUpdating = [](const std::string& oldAppVersion, const std::string& newAppVersion,
                                     const std::string& oldAssetVersion, const std::string& newAssetVersion) {
        TableBI::Version_Updating(oldAppVersion, newAppVersion, oldAssetVersion, newAssetVersion);
    };
}
