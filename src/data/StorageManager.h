#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Singletons.h"
#include "data/StorageAccountInfo.h"
#include "data/StorageBase.h"
#include "data/StorageUserInfo.h"
#include "engine/TypeName.h"

namespace Framework::Storage {

// Owner of the stored records: loads them from the preferences, saves them back when they
// changed and pushes them to the game server once logged in.
class StorageManager final : public D_Singleton<StorageManager> {
public:
    static inline const char* const kNotInitialised =
        "Storage has not been initialised,it is intialised in GameController";
    static inline const std::string storageKey = "StorageData";
    // Where an unreadable stored profile is kept before anything overwrites it.
    static inline const std::string unreadableKey = "StorageData_unreadable";
    // A push with no answer after this many real seconds no longer holds the timer back.
    static inline double SyncLockTimeout = 60;

    void Init();
    bool Inited() const { return _inited; }

    template <class T>
    T* GetStorage() {
        if (!_inited) throw std::runtime_error(kNotInitialised);
        return GetStorageUnchecked<T>();
    }

    uint64_t LocalVersion() const { return _localVersion; }
    // Also raises the account's StorageVersion by one.
    void LocalVersion(uint64_t value);

    // Merges a whole document into the records; one from the server is then stored as is.
    // False when the text or a record could not be read.
    bool SetData(const std::string& text, bool fromLocal);
    void SaveToRemote(uint64_t version);
    // Writes the profile to the preferences file now when it changed since the last save.
    void SaveLocalNow() { SaveToLocal(); }

    void CreateStorages();
    void RefreshAppData();
    void Refresh();
    // Deletes the stored document; the records in memory stay.
    static void Clear();

    bool SyncLocked() const { return syncLock; }
    uint64_t LastSavedLocalVersion() const { return lastSavedLocalVersion; }
    uint64_t LastSavedRemoteVersion() const { return lastSavedRemoteVersion; }

    // Marks the manager initialised with fresh records and no stored document, or not initialised.
    void SetInitedForTest(bool inited);

protected:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    template <class T>
    T* GetStorageUnchecked() {
        const std::string name = SimpleName(engine::TypeName(typeid(T)));
        for (auto& [key, record] : storageMap)
            if (key == name)
                if (auto* typed = dynamic_cast<T*>(record.get())) return typed;
        throw std::runtime_error(MissingRecordText(name));
    }

    static std::string SimpleName(const std::string& typeName);
    static std::string MissingRecordText(const std::string& simpleName);

    void ReadFromLocal();
    void SaveToLocal(std::optional<std::string> text = std::nullopt);
    std::optional<std::string> getJson() const;
    void KeepUnreadable(const std::string& text);
    void TellIfSaveFailing();

    float remoteInterval = 20;
    float localInterval = 2;
    float LocalTickTime = 0;
    float RemoteTickTime = 0;
    uint64_t lastSavedLocalVersion = 0;
    uint64_t lastSavedRemoteVersion = 0;
    bool syncLock = false;
    uint64_t _localVersion = 0;
    std::vector<std::pair<std::string, std::unique_ptr<StorageBase>>> storageMap;
    bool _inited = false;

    bool _toldSaveFailing = false;  // the player heard once that progress cannot be saved
    double _syncLockSince = 0;
    uint64_t _pushSerial = 0;
};

}  // namespace Framework::Storage
