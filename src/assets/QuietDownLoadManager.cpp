/*
 * Works through a list of bundle groups, with one current group at a time. FillLists builds the
 * lists, QuietLoad starts the first group that still needs loading, and the group-loaded event
 * reaches OnGroupLoaded, which drops that group and calls QuietLoad again until both lists are
 * empty. curAssetBundleGroupLoadHelper marks the running group: Pause clears it without touching
 * the lists, so Resume finds the same group again. OnUpdate looks at the network from time to time
 * to pause or resume. The lists must be filled before QuietLoad runs, or it reports completion at
 * once.
 */
#include "assets/QuietDownLoadManager.h"

#include <algorithm>

#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleManager.h"
#include "core/DebugUtil.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "engine/Log.h"

namespace Framework::Asset {

namespace {
using Status = DeviceHelper::NetworkStatus;

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

int QuietDownLoadManager::QuietDownLoadInfo::totalCount() const {
    // The must-load numbers win when there are any; otherwise the pre-load ones are used, and -1
    // means that both lists were filled empty. curLoadIndex chooses in the same order, so the two
    // values belong together.
    if (totalMustLoad > 0) return totalMustLoad;
    if (totalPreLoad > 0) return totalPreLoad;
    return -1;
}

int QuietDownLoadManager::QuietDownLoadInfo::curLoadIndex() const {
    // Counted from one for display: with 5 groups and 2 of them done, this gives 3.
    if (totalMustLoad > 0) return curMustLoadIndex + 1;
    if (totalPreLoad > 0) return curPreLoadIndex + 1;
    return -1;
}

float QuietDownLoadManager::QuietDownLoadInfo::cruProgress() const { return running ? running->curProgress : 0.0f; }

void QuietDownLoadManager::OnAwake() {
    EventUtil::EventDispatcher::AddEventListener<std::string>(
        EventKey::AssetBundleGroupLoadSucess,
        engine::Delegate<void(std::string)>(this, &QuietDownLoadManager::OnGroupLoaded));
}

void QuietDownLoadManager::OnDestroy() {
    // The delegate names the same object and method as in OnAwake, so that the listener added
    // there is the one removed.
    EventUtil::EventDispatcher::RemoveEventListener<std::string>(
        EventKey::AssetBundleGroupLoadSucess,
        engine::Delegate<void(std::string)>(this, &QuietDownLoadManager::OnGroupLoaded));
    D_Singleton::OnDestroy();
}

void QuietDownLoadManager::FillLists(bool withOtherGroups) {
    AssetBundleManager* bundles = AssetBundleManager::Inst();
    // The must groups go to the front of the pre-load list and the must-load list stays empty, so
    // canEnterGame is true after this call. With must groups A, B and non-base groups B, C, the
    // list becomes A, B, C and totalPreLoad is 3.
    _preLoadGroupNames = bundles->GetMustGroups();
    _mustLoadGroupNames.clear();
    if (withOtherGroups && bundles->versionInfo())
        for (auto& group : bundles->versionInfo()->GetNotBaseGroupNames())
            if (!Contains(_preLoadGroupNames, group)) _preLoadGroupNames.push_back(group);
    quietDownLoadInfo.totalMustLoad = static_cast<int>(_mustLoadGroupNames.size());
    quietDownLoadInfo.curMustLoadIndex = 0;
    quietDownLoadInfo.totalPreLoad = static_cast<int>(_preLoadGroupNames.size());
    quietDownLoadInfo.curPreLoadIndex = 0;
    quietDownLoadInfo.networkStatus = DeviceHelper::GetNetworkStatus();
    // Clearing the flags lets the completion events fire again for the new lists.
    _finishLoad = _finishMustLoad = _finishPreLoad = false;
    for (auto& group : _preLoadGroupNames) DebugUtil::Log("----QuietDownLoadManager ,_preLoadGroupNames:{0}", group);
}

void QuietDownLoadManager::SetQuietLoad() { FillLists(false); }

void QuietDownLoadManager::StartQuietLoad() {
    FillLists(true);
    // Set before QuietLoad, because OnGroupLoaded ignores events until this flag is on and the
    // chain would stop after the first group.
    _initQuietLoad = true;
    f = 0;
    QuietLoad();
}

void QuietDownLoadManager::RefreshQuietLoad() {
    if (!_initQuietLoad) return;
    FillLists(true);
    // With a group running, nothing is started here; its loaded event leads to QuietLoad, which
    // then reads the new lists.
    if (!curAssetBundleGroupLoadHelper) QuietLoad();
}

void QuietDownLoadManager::BeginAfterStartUp() {
    if (!AssetBundleConfig::Inst()->UseAssetBundle) return;
    QuietDownLoadManager* quiet = Inst();
    if (quiet->_initQuietLoad) {
        quiet->RefreshQuietLoad();
        return;
    }
    quiet->StartQuietLoad();
    // Comes after the start because there must be a current group to hold; before it, this call
    // would do nothing.
    quiet->HoldOverCarrierData(DeviceHelper::GetNetworkStatus());
}

bool QuietDownLoadManager::HoldOverCarrierData(DeviceHelper::NetworkStatus network) {
    if (!curAssetBundleGroupLoadHelper || network != Status::Cellular || canLoadWithCellular) return false;
    // Stored before Pause, which fires the status event, so that listeners already read the
    // cellular state.
    quietDownLoadInfo.networkStatus = Status::Cellular;
    Pause();
    return true;
}

void QuietDownLoadManager::Forget(const std::string& groupName) {
    // Each list is searched on its own, and its counter rises only if the name was found there. An
    // unknown name changes nothing.
    if (auto it = std::find(_mustLoadGroupNames.begin(), _mustLoadGroupNames.end(), groupName);
        it != _mustLoadGroupNames.end()) {
        _mustLoadGroupNames.erase(it);
        ++quietDownLoadInfo.curMustLoadIndex;
    }
    if (auto it = std::find(_preLoadGroupNames.begin(), _preLoadGroupNames.end(), groupName);
        it != _preLoadGroupNames.end()) {
        _preLoadGroupNames.erase(it);
        ++quietDownLoadInfo.curPreLoadIndex;
    }
}

void QuietDownLoadManager::QuietLoad() {
    quietDownLoadInfo.loadingStatus = LoadingStatus::Loading;
    AssetBundleManager* bundles = AssetBundleManager::Inst();

    // The next group to start: one already complete (or unknown to the manifest) counts as done, so
    // the lists can empty and the loader finish.
    AssetBundleGroupLoadHelperItem* next = nullptr;
    std::string nextName;
    // Each round either finds a group to start or removes the front name, so the loop ends. The
    // list is chosen anew each time because Forget may have emptied the must-load one.
    while (!next) {
        const std::vector<std::string>& list = !_mustLoadGroupNames.empty() ? _mustLoadGroupNames : _preLoadGroupNames;
        if (list.empty()) break;
        // A copy, not a reference: Forget erases this element and then still needs the name to
        // search the second list.
        const std::string group = list.front();
        AssetBundleGroupLoadHelperItem* item = bundles->GetAssetBundleGroupLoadHelperItem(group);
        if (!item) {
            engine::Log::Warning("QuietDownLoadManager: the manifest in use has no group " + group + "; skipped");
            Forget(group);
        } else if (item->IsLoaded()) {
            Forget(group);
        } else {
            next = item;
            nextName = group;
        }
    }

    // The flag limits this event to once per FillLists. As FillLists leaves the must-load list
    // empty, the first QuietLoad after it fires the event straight away.
    if (_mustLoadGroupNames.empty() && !_finishMustLoad) {
        _finishMustLoad = true;
        EventUtil::EventDispatcher::TriggerEvent(EventKey::QuietLoadMustSucess);
    }
    if (_preLoadGroupNames.empty() && !_finishPreLoad) {
        _finishPreLoad = true;
        EventUtil::EventDispatcher::TriggerEvent(EventKey::QuietLoadPreSucess);
    }
    if (_mustLoadGroupNames.empty() && _preLoadGroupNames.empty()) {
        // The finished state is complete before the event goes out, so a listener that asks for it
        // gets the final values.
        _finishLoad = true;
        quietDownLoadInfo.loadingStatus = LoadingStatus::Finish;
        quietDownLoadInfo.running.reset();
        EventUtil::EventDispatcher::TriggerEvent(EventKey::QuietLoadAllSucess);
        return;
    }
    if (!next) return;
    DebugUtil::Log("QuietDownLoadManager : start load {0}", nextName);
    quietDownLoadInfo.running = bundles->LoadBundleGroup(nextName, true);
    curAssetBundleGroupLoadHelper = next;
}

void QuietDownLoadManager::OnGroupLoaded(std::string groupName) {
    if (!_initQuietLoad) return;  // idle until started
    Forget(groupName);
    // Cleared before QuietLoad so that no finished group remains marked as running if there is
    // nothing left to start.
    curAssetBundleGroupLoadHelper = nullptr;
    quietDownLoadInfo.running.reset();
    QuietLoad();
}

void QuietDownLoadManager::Pause() {
    if (!_initQuietLoad || !curAssetBundleGroupLoadHelper) return;
    curAssetBundleGroupLoadHelper->Pause();
    // The group keeps its place in the list, since Forget is not called; the next QuietLoad picks
    // it up again.
    curAssetBundleGroupLoadHelper = nullptr;
    quietDownLoadInfo.loadingStatus = LoadingStatus::Pause;
    EventUtil::EventDispatcher::TriggerEvent(EventKey::QuietLoadStatusChanged);
}

void QuietDownLoadManager::Resume() {
    if (!_initQuietLoad || curAssetBundleGroupLoadHelper) return;
    QuietLoad();
    EventUtil::EventDispatcher::TriggerEvent(EventKey::QuietLoadStatusChanged);
}

void QuietDownLoadManager::OnUpdate() {
    // The counter stops at 181, one past the limit, so it cannot grow without end while the loader
    // is idle.
    if (f <= kNetworkCheckFrames) ++f;
    if (f <= kNetworkCheckFrames || !_initQuietLoad || !AssetBundleConfig::Inst()->UseAssetBundle) return;
    f = 0;
    const Status network = DeviceHelper::GetNetworkStatus();
    if (HoldOverCarrierData(network)) return;
    // Wi-Fi alone restarts a load from here, including one stopped by a direct call to Pause. On
    // cellular with canLoadWithCellular set, a paused load waits for a call to Resume.
    if (!_finishLoad && !curAssetBundleGroupLoadHelper && network == Status::Wifi) {
        quietDownLoadInfo.networkStatus = Status::Wifi;
        Resume();
    } else if (network == Status::NoNetwork) {
        quietDownLoadInfo.networkStatus = Status::NoNetwork;
    }
}

}  // namespace Framework::Asset
