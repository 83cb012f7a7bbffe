/*
 * Brings the bundles of one manifest group that are absent or fail their digest check into the
 * persistent folder, one file after another. Load decides whether work is needed and starts the
 * Pass coroutine, which reports through the progressInfo record that Load also hands to the
 * caller. Init creates that record and so has to run before Load; Create does this for a new item.
 * Pause and Resume meet in loadingStatus: a pass that sees Pause while waiting ends for good, and
 * Resume calls Load again with the kept URL, which lists anew what is still missing.
 */
#include "assets/AssetBundleGroupLoadHelperItem.h"

#include <utility>

#include "assets/AssetHooks.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/FileUtil.h"
#include "core/EventDispatcher.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Framework::Asset {

AssetBundleGroupLoadHelperItem* AssetBundleGroupLoadHelperItem::Create(engine::Node* parent,
                                                                       const std::string& groupName,
                                                                       const AssetBundleGroupInfo& group) {
    auto* node = engine::Node::Create(groupName, parent);
    auto* item = node->AddComponent<AssetBundleGroupLoadHelperItem>();
    item->Init(groupName, group);
    return item;
}

// Keeps its own copy of the group, so a later change to the manifest does not alter the list this
// loader works from.
void AssetBundleGroupLoadHelperItem::Init(const std::string& name, const AssetBundleGroupInfo& group) {
    groupName = name;
    assetBundleGroupInfo = group;
    progressInfo = std::make_shared<ProgressInfo>();
}

std::vector<std::string> AssetBundleGroupLoadHelperItem::MissingBundles() const {
    std::vector<std::string> missing;
    for (auto& [key, record] : assetBundleGroupInfo.AssetBundles)
        if (!FileUtil::IsFileExistsInPersistetntDataPath(record.AssetBundleName, record.HashString))
            missing.push_back(record.AssetBundleName);
    return missing;
}

// A positive answer is remembered, either in _isLoaded or through a finished pass, and the disk is
// not checked again after that. A group without bundles counts as loaded, because the loop finds
// nothing absent.
bool AssetBundleGroupLoadHelperItem::IsLoaded() {
    if (_isLoaded || (progressInfo && progressInfo->sucess)) return true;
    for (auto& [key, record] : assetBundleGroupInfo.AssetBundles)
        if (!FileUtil::IsFileExistsInPersistetntDataPath(key, record.HashString)) return false;
    _isLoaded = true;
    return true;
}

std::shared_ptr<ProgressInfo> AssetBundleGroupLoadHelperItem::Load(const std::string& url, bool quiet) {
    if (url.empty()) {
        Log("AssetBundleGroupLoadHelperItem asset url is null");
        progressInfo->fail = true;
        progressInfo->sucess = false;
        return progressInfo;
    }
    // This test comes before the disk check, so a second call during a pass shares its progress
    // record and starts no second routine.
    if (loadingStatus == LoadingStatus::Loading) return progressInfo;
    if (IsLoaded()) return nullptr;

    assetUrl = url;
    quietDownLoad = quiet;
    std::vector<std::string> names = MissingBundles();
    // Files already on disk count as done: with 10 bundles and 4 missing, startIndex is 6, and the
    // pass reports indexes 6 to 9.
    progressInfo->totalCount = static_cast<int>(assetBundleGroupInfo.AssetBundles.size());
    progressInfo->startIndex = progressInfo->totalCount - static_cast<int>(names.size());
    StartRoutine(Pass(std::move(names)));
    return progressInfo;
}

void AssetBundleGroupLoadHelperItem::Resume() {
    Load(assetUrl, quietDownLoad);
}

// The list is taken by value because the coroutine goes on using it after Load has returned.
engine::Routine AssetBundleGroupLoadHelperItem::Pass(std::vector<std::string> names) {
    loadingStatus = LoadingStatus::Loading;
    progressInfo->start = true;
    const std::string folder = FilePathTools::persistentDataPath_Platform();
    size_t i = 0;
    while (i < names.size()) {
        const std::string name = names[i];
        const AssetBundleInfo record = assetBundleGroupInfo.Get(name);
        // The division is done in whole numbers to match the KiB figure it is compared with: 5000
        // bytes give 4.
        const float needed = static_cast<float>(record.Size / 1024);
        if (needed > static_cast<float>(engine::Files::FreeSpaceKiB(folder))) {
            if (AssetHooks::showTip)
                AssetHooks::showTip("Available space is not enough,please retry after release", "ok", {});
            // The tip is shown once per shortage; this loop then polls the free space every
            // retrySeconds until the file fits or the pass is paused.
            while (needed > static_cast<float>(engine::Files::FreeSpaceKiB(folder))) {
                if (loadingStatus == LoadingStatus::Pause) co_return;
                co_yield engine::WaitSeconds{retrySeconds};
            }
        }

        progressInfo->set_curIndex(progressInfo->startIndex + static_cast<int>(i));
        const std::string url = assetUrl + "/" + name;
        auto fetch = std::make_shared<DownloadManager::FetchState>();
        engine::HttpRequestScope guard(DownloadManager::SendFetch(url, fetch));
        while (!fetch->done) {
            if (loadingStatus == LoadingStatus::Pause) co_return;  // the scope aborts the request
            // The total can still be 0 while no length is known; the test avoids dividing by it,
            // and curProgress keeps its earlier value.
            if (fetch->total > 0)
                progressInfo->curProgress = static_cast<float>(fetch->received) / static_cast<float>(fetch->total);
            co_yield nullptr;
        }

        // Becomes true only after the name resolved inside the folder, the write succeeded and the
        // digest matched, in that order.
        bool stored = false;
        if (fetch->result.Ok()) {
            progressInfo->curProgress = 1;
            std::optional<std::string> target = engine::Files::ResolveInside(folder, name);
            if (!target) {
                engine::Log::Error("AssetBundleGroupLoadHelperItem: refused bundle name " + name);
            } else if (!engine::Files::WriteBytesAtomic(*target, fetch->result.body)) {
                engine::Log::Error("AssetBundleGroupLoadHelperItem: cannot write " + *target);
            } else if (!FileUtil::IsFileExistsInPersistetntDataPath(name, record.HashString)) {
                // A damaged or wrong file is never left in place for the cache to open.
                engine::Log::Error("AssetBundleGroupLoadHelperItem: digest mismatch for " + name + ", fetched again");
                engine::Files::DeleteFile(*target);
            } else {
                stored = true;
            }
        } else {
            Log("load {0} fail,error:{1}", url, fetch->result.error.empty()
                                                   ? "HTTP status " + std::to_string(fetch->result.status)
                                                   : fetch->result.error);
        }
        progressInfo->set_curIndexDone(stored);
        // The index moves on only for a stored file. Otherwise the same name is fetched again
        // after the wait, so reaching the end of the loop means that each listed file was stored.
        if (stored) {
            ++i;
        } else {
            co_yield engine::WaitSeconds{retrySeconds};
        }
    }
    progressInfo->sucess = true;
    EventUtil::EventDispatcher::TriggerEvent(AssetBundleGroupLoadSucess, groupName);
}

}  // namespace Framework::Asset
