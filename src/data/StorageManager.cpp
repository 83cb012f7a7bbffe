/*
 * Keeps the records in step with one JSON document in the preferences and pushes the same document
 * to the server. A change raises _localVersion; OnUpdate compares it with the last locally saved
 * and last pushed versions and saves or pushes when it is ahead and the timer has run out. Loading
 * goes the other way, from the text through SetData into each record. Init has to run first,
 * because GetStorage throws and OnUpdate does nothing until then.
 */
#include "data/StorageManager.h"

#include <exception>

#include "core/DebugUtil.h"
#include "core/EventDispatcher.h"
#include "data/LoginManager.h"
#include "data/SyncPlayDataBody.h"
#include "data/Toast.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "net/DeviceInfo.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

namespace Framework::Storage {

void RaiseLocalVersion() {
    auto* manager = StorageManager::Inst();
    if (!manager->Inited()) throw std::runtime_error(StorageManager::kNotInitialised);
    manager->LocalVersion(manager->LocalVersion() + 1);
}

void WarnDeleting() {
    engine::Log::Warning(
        "You are deleting some of the contents of the storage, please double check if you really want to do this");
}

void WarnRestructuring() {
    engine::Log::Warning(
        "You are changing some structures of the storage, please double check if you really want to do this");
}

// The order matters: SetData fills only records that already exist, and RefreshAppData returns at
// once until _inited is set. A second call does nothing.
void StorageManager::Init() {
    if (_inited) return;
    CreateStorages();
    ReadFromLocal();
    _inited = true;
    EventUtil::EventDispatcher::TriggerEvent<>("StorageInit");
    RefreshAppData();
}

void StorageManager::CreateStorages() {
    // Destroys the earlier records, so a pointer obtained from GetStorage must not be kept across
    // Refresh.
    storageMap.clear();
    // Each name is both the record's key in the document and what GetStorageUnchecked compares
    // with the class name, so it must equal the class name without its namespace.
    storageMap.emplace_back("StorageAccountInfo", std::make_unique<StorageAccountInfo>());
    storageMap.emplace_back("StorageUserInfo", std::make_unique<StorageUserInfo>());
}

void StorageManager::ReadFromLocal() {
    if (!engine::Prefs::HasKey(storageKey)) {
        DebugUtil::Log("No local storage data can read! ");
        return;
    }
    std::string text = engine::Prefs::GetString(storageKey);
    DebugUtil::Log(" read storage json from local : " + text);
    // A single record that fails is enough for the whole text to be kept, since the next save
    // replaces it under storageKey.
    if (!SetData(text, true)) KeepUnreadable(text);
}

void StorageManager::KeepUnreadable(const std::string& text) {
    std::string key = unreadableKey;
    // Takes the first free name, so earlier copies survive: StorageData_unreadable, then
    // StorageData_unreadable_2, then _3.
    for (int n = 2; engine::Prefs::HasKey(key); ++n) key = unreadableKey + "_" + std::to_string(n);
    engine::Prefs::SetString(key, text);
    engine::Prefs::Save();
    engine::Log::Error("StorageManager: the stored profile could not be read; it is kept under " + key);
}

void StorageManager::RefreshAppData() {
    if (!_inited) return;
    GetStorage<StorageAccountInfo>()->AppVersion(Framework::DeviceHelper::GetAppVersion());
}

// Rebuilds the records from the stored document; changes not yet saved are lost.
void StorageManager::Refresh() {
    CreateStorages();
    ReadFromLocal();
    RefreshAppData();
}

void StorageManager::Clear() {
    if (Exists() && Inst()->Inited()) engine::Prefs::DeleteKey(storageKey);
}

void StorageManager::LocalVersion(uint64_t value) {
    // This counter is not part of the document and starts at 0 with each manager; only its
    // distance from the two last-saved values matters.
    _localVersion = value;
    auto* account = GetStorage<StorageAccountInfo>();
    account->StorageVersion(account->StorageVersion() + 1);
}

bool StorageManager::SetData(const std::string& text, bool fromLocal) {
    nlohmann::ordered_json doc;
    try {
        doc = nlohmann::ordered_json::parse(text);
        // Thrown into the catch below, so valid JSON such as [] is refused like broken text,
        // before any record is touched.
        if (!doc.is_object()) throw std::invalid_argument("the document is not a JSON object");
    } catch (const std::exception& e) {
        DebugUtil::LogError("Storage deserialization error,Can't load data from local");
        DebugUtil::LogError(e.what());
        return false;
    }
    bool complete = true;
    for (auto& [name, record] : storageMap) {
        auto it = doc.find(name);
        // A record the document does not name keeps its present values.
        if (it == doc.end()) continue;
        // Caught per record, so one that is not an object does not stop the others from loading.
        try {
            record->FromJson(*it);
        } catch (const std::exception& e) {
            complete = false;
            DebugUtil::LogError("StorageManager.FromJson,  initialise Storage error , it is a very serious matter");
            DebugUtil::LogError("StorageManager.FromJson, Initialise Storage:" + name + ", storage string:" +
                                it->dump() + " ");
            DebugUtil::LogError(e.what());
        }
    }
    // The unchecked getter is needed because Init comes through here before _inited is set.
    auto& uid = GetStorageUnchecked<StorageAccountInfo>()->Uid();
    DebugUtil::Log("=========local UId:" + uid.value_or(""));
    if (!fromLocal) SaveToLocal(text);
    return complete;
}

void StorageManager::SaveToLocal(std::optional<std::string> text) {
    // Without a text, equal versions mean nothing changed. A given text is written whatever the
    // versions say.
    if (_localVersion == lastSavedLocalVersion && !text) return;
    if (!text) text = getJson();
    if (!text) {
        DebugUtil::LogError("StorageManager.SaveToLocal , Storage Local data do not exist, it is a very serious matter");
        return;
    }
    engine::Prefs::SetString(storageKey, *text);
    engine::Prefs::Save();
    lastSavedLocalVersion = _localVersion;
}

std::optional<std::string> StorageManager::getJson() const {
    // Returning nothing keeps an empty document from overwriting the stored profile when no
    // records exist.
    if (storageMap.empty()) {
        DebugUtil::LogError("StorageManager.ToJson   StorageManager storageMap is null , it is a very serious matter");
        return std::nullopt;
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (auto& [name, record] : storageMap) doc[name] = record->ToJson();
    // Invalid UTF-8 is replaced instead of throwing, so one bad string cannot block saving.
    return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void StorageManager::SaveToRemote(uint64_t version) {
    auto text = getJson();
    if (!text) {
        DebugUtil::LogError("StorageManager.SaveToRemote , Storage Local data do not exist");
        return;
    }
    const auto& uid = GetStorageUnchecked<StorageAccountInfo>()->Uid();
    // Without a player id nothing is sent. This comes before the lock is taken, so the timer can
    // try again.
    if (!uid || uid->empty()) return;
    auto body = std::make_shared<SyncPlayDataBody>(URLConfig::SyncPlayData, *text);
    syncLock = true;
    _syncLockSince = engine::Time::RealtimeSinceStartup();
    // Only the newest push may release the lock. If push 1 times out and push 2 starts, a late
    // answer to 1 finds _pushSerial at 2 and leaves the lock alone.
    const uint64_t serial = ++_pushSerial;
    engine::Ref<StorageManager> self(this);
    HttpRequestTool::SendMessage(
        body,
        [self, version, serial](const std::string& reply) {
            if (!self) return;
            // Records the version that was sent, not the current one, so changes made while
            // waiting still count as unsent.
            self->lastSavedRemoteVersion = version;
            engine::Log::Info("SaveToRemote Sucess :" + reply);
            if (self->_pushSerial == serial) self->syncLock = false;
        },
        [self, serial](const std::string& error) {
            if (!self) return;
            engine::Log::Error("SaveToRemote Fail :" + error);
            // The last pushed version stays as it was, so OnUpdate sends again once the interval
            // has passed.
            if (self->_pushSerial == serial) self->syncLock = false;
        },
        {}, true);
}

void StorageManager::TellIfSaveFailing() {
    if (_toldSaveFailing || !engine::Engine::Current().Prefs().SaveFailing()) return;
    _toldSaveFailing = true;
    engine::Log::Warning("StorageManager: progress cannot be saved on this device; playing on without saving");
    ShowToast("save_fail_tip");
}

void StorageManager::OnUpdate() {
    if (!_inited) return;
    TellIfSaveFailing();
    const auto dt = static_cast<float>(engine::Time::DeltaTime());
    LocalTickTime += dt;
    // The timer keeps running while nothing changes. After ten idle seconds a change is saved on
    // the next update; steady changes are saved about every two seconds.
    if (LocalTickTime > localInterval && lastSavedLocalVersion < _localVersion) {
        LocalTickTime = 0;
        SaveToLocal();
    }
    // A push the request layer dropped never answers; do not let it hold the timer for good.
    if (syncLock && engine::Time::RealtimeSinceStartup() - _syncLockSince > SyncLockTimeout) {
        engine::Log::Error("SaveToRemote Fail : no answer");
        syncLock = false;
    }
    RemoteTickTime += dt;
    // This timer also runs on during a push, so a push longer than the interval can be followed at
    // once by the next.
    if (LoginManager::Inst()->isLoginFinished() && RemoteTickTime > remoteInterval &&
        lastSavedRemoteVersion < _localVersion && !syncLock) {
        RemoteTickTime = 0;
        SaveToRemote(_localVersion);
    }
}

// The argument is ignored, so pausing and resuming both save and push. The push here waits for
// neither the timer nor syncLock.
void StorageManager::OnApplicationPause(bool) {
    SaveToLocal();
    if (_inited && LoginManager::Inst()->isLoginFinished()) SaveToRemote(_localVersion);
}

void StorageManager::SetInitedForTest(bool inited) {
    _inited = inited;
    if (inited)
        CreateStorages();
    else
        storageMap.clear();
}

std::string StorageManager::SimpleName(const std::string& typeName) {
    // "Framework::Storage::StorageUserInfo" becomes "StorageUserInfo"; a name without "::" is
    // returned whole.
    auto cut = typeName.rfind("::");
    return cut == std::string::npos ? typeName : typeName.substr(cut + 2);
}

std::string StorageManager::MissingRecordText(const std::string& simpleName) {
    return engine::FormatText("Storage: ={0}= has not been initialised,You should init it before use it",
                              {engine::FormatArg(simpleName)});
}

}  // namespace Framework::Storage
