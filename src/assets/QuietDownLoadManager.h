#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleGroupLoadHelperItem.h"
#include "core/Singletons.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "net/DeviceInfo.h"

namespace Framework::Asset {

// Loads the manifest's bundle groups one at a time in the background, pausing over carrier data
// unless allowed. Idle until started.
class QuietDownLoadManager final : public D_Singleton<QuietDownLoadManager> {
public:
    enum class LoadingStatus : int { Unknown = 0, Loading = 1, Pause = 2, Finish = 3 };

    struct QuietDownLoadInfo {
        int totalMustLoad = 0;
        int curMustLoadIndex = 0;
        int totalPreLoad = 0;
        int curPreLoadIndex = 0;
        DeviceHelper::NetworkStatus networkStatus = DeviceHelper::NetworkStatus::Unknown;
        LoadingStatus loadingStatus = LoadingStatus::Unknown;
        // Set by the manager: the progress of the group loader now running.
        std::shared_ptr<ProgressInfo> running;

        int totalCount() const;
        int curLoadIndex() const;
        float cruProgress() const;
    };

    // The network is looked at once every this many frames.
    static constexpr int kNetworkCheckFrames = 180;

    bool canLoadWithCellular = false;
    QuietDownLoadInfo quietDownLoadInfo;
    AssetBundleGroupLoadHelperItem* curAssetBundleGroupLoadHelper = nullptr;

    // The pre-load list becomes the manifest's must groups; the must-load list empties.
    void SetQuietLoad();
    // Starts the next group not loaded yet, firing the completion events as the lists empty.
    void QuietLoad();
    bool canEnterGame() const { return _mustLoadGroupNames.empty(); }
    void Pause();
    void Resume();
    // Starts loading in the background: the must groups, then every other group of the manifest in
    // use that is not a base group.
    void StartQuietLoad();
    // After a new manifest came into use: the lists are read again (a running group goes on).
    void RefreshQuietLoad();
    // The game's start: with bundles in use, starts the background load the first time (held at once
    // over carrier data unless allowed) and refreshes its lists on later starts. Without bundles nothing, not even the manager.
    static void BeginAfterStartUp();

    bool started() const { return _initQuietLoad; }
    bool finished() const { return _finishLoad; }
    const std::vector<std::string>& mustLoadGroupNames() const { return _mustLoadGroupNames; }
    const std::vector<std::string>& preLoadGroupNames() const { return _preLoadGroupNames; }

protected:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnGroupLoaded(std::string groupName);
    // Removes the group from both lists, counting it as done in each it was in.
    void Forget(const std::string& groupName);
    void FillLists(bool withOtherGroups);
    // Pauses the running group over carrier data unless that is allowed; true when it paused.
    bool HoldOverCarrierData(DeviceHelper::NetworkStatus network);

    bool _initQuietLoad = false;
    bool _finishLoad = false;
    bool _finishMustLoad = false;
    bool _finishPreLoad = false;
    std::vector<std::string> _mustLoadGroupNames;
    std::vector<std::string> _preLoadGroupNames;
    int f = 0;
};

}  // namespace Framework::Asset
