// The asset update and the bundle group operations of the bundle manager.
#include <algorithm>
#include <memory>
#include <utility>

#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetHooks.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/FileUtil.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Framework::Asset {
namespace {

// How long a failed fetch waits before it is tried again when no tip can ask the player.
constexpr double kRetryWithoutTipSeconds = 3;
// How often a lack of space is checked again.
constexpr double kSpaceRecheckSeconds = 2;

// Gives false when no hook is installed or when the hook itself returns false, and without a hook
// onClose is dropped uncalled. LoadAssetBundle depends on that answer, since waiting for the close
// of a tip that never appeared would never end.
bool ShowTip(const std::string& text, const std::string& button, engine::Action onClose = {}) {
    return AssetHooks::showTip && AssetHooks::showTip(text, button, std::move(onClose));
}

// The record of the bundle with that key, else of the bundle that would hold an asset of that name.
AssetBundleInfo FindRecord(const AssetBundleVersionInfo* manifest, const std::string& name) {
    // LoadAssetBundle can arrive here without a manifest, when neither its caller nor the manager
    // supplies one.
    if (!manifest) return AssetBundleInfo::Empty;
    for (auto& [groupName, group] : manifest->assetBundleGroups)
        if (const AssetBundleInfo* record = group.Find(name)) return *record;
    // The guess comes after the lookup has gone through the groups, so a record found by its own
    // name wins over one inferred from an asset path.
    return manifest->GuessBundleByAssetName(name);
}

}  // namespace

// Fetches and checks the server manifest, parks it as a ".temp" file, downloads the missing
// bundles into a separate folder and then swaps both in. Until the swap, _versionInfo and the
// bundles keep their old state, so the early exits have little to undo. The arguments are taken by
// value because a coroutine outlives the call that started it, and references could dangle after
// the first co_yield.
engine::Routine AssetBundleManager::UpdateBaseAssetBundle(std::string assetUrl,
                                                          std::shared_ptr<ProgressInfo> progressInfo,
                                                          bool /*loadBaseBundle*/) {
    if (!progressInfo) progressInfo = std::make_shared<ProgressInfo>();
    const std::string manifestUrl = assetUrl + "/" + versionFileName;
    auto data = std::make_shared<DataContainer>();
    co_yield LoadVersionFile(manifestUrl, data);

    std::optional<AssetBundleVersionInfo> parsed;
    // Stands as the reason when there is no text or an empty one; Parse replaces it when it
    // refuses the text.
    std::string why = "it is empty";
    if (data->strData && !data->strData->empty()) parsed = AssetBundleVersionInfo::Parse(*data->strData, &why);
    if (!parsed) {
        progressInfo->sucess = false;
        progressInfo->fail = true;
        // No download has begun here. Setting start together with fail shows a watcher of
        // progressInfo an update that ran and failed, not one still waiting to begin.
        progressInfo->start = true;
        engine::Log::Error("AssetBundleManager: the server manifest " + manifestUrl + " is unusable (" + why +
                           "); the assets stay as they are");
        co_return;
    }
    // Shared because LoadAssetBundle holds it during the download and _versionInfo takes it over
    // at the end.
    auto server = std::make_shared<AssetBundleVersionInfo>(std::move(*parsed));
    const std::string folder = FilePathTools::persistentDataPath_Platform();
    // The received text itself is stored, not a dump of the parsed form, so entries that Parse
    // left out are still in the file and get filtered again when it is parsed.
    if (!FileUtil::CreateFile(folder, versionFileName + ".temp", *data->strData)) {
        // A disk that takes no file would hold every download behind the retry tip.
        progressInfo->sucess = false;
        progressInfo->fail = true;
        progressInfo->start = true;
        engine::Log::Error("AssetBundleManager: " + folder + " cannot be written; the asset update from " +
                           manifestUrl + " is skipped and the assets stay as they are");
        co_return;
    }

    const std::vector<std::string> mustGroups = GetMustGroups(server->preloadConditions);
    std::vector<std::string> names;
    for (auto& [groupName, group] : server->assetBundleGroups) {
        bool must = std::find(mustGroups.begin(), mustGroups.end(), groupName) != mustGroups.end();
        // The groups skipped here can be fetched later through UpdateMustAssetBundle or
        // LoadBundleGroup.
        if (!group.BaseGroup && !must) continue;
        for (auto& [key, record] : group.AssetBundles)
            if (!FileUtil::IsFileExistsInPersistetntDataPath(record.AssetBundleName, record.HashString))
                names.push_back(record.AssetBundleName);
    }
    // The files gather apart and replace the bundles in use only once every one of them arrived intact,
    // so an update that stops half-way leaves the bundles in use matching the manifest in use.
    const std::string parts = folder + "/" + updateFolderName;
    // Clears what an interrupted update may have left behind, as those files can belong to a
    // different manifest.
    engine::Files::DeleteDirectory(parts);
    // The server manifest has to be passed along: _versionInfo is still the old one, and its
    // hashes would reject changed files. With no names to fetch the routine reports success at
    // once, and the new manifest is still put in place below.
    co_yield LoadAssetBundle(assetUrl, names, progressInfo, false, server, parts);

    // LoadAssetBundle sets fail when one file keeps missing its digest. Downloads that merely
    // break off are retried there and do not lead here.
    if (progressInfo->fail) {
        engine::Files::DeleteDirectory(parts);
        engine::Files::DeleteFile(folder + "/" + versionFileName + ".temp");
        engine::Log::Error("AssetBundleManager: the asset update from " + manifestUrl +
                           " stopped; continuing with the bundles in use (version " + GetVersion() + ")");
        co_return;
    }
    // The bundles move first and the manifest file last, so the stored manifest is not replaced
    // while its bundles still wait in the parts folder.
    for (auto& name : names) {
        auto from = engine::Files::ResolveInside(parts, name);
        auto to = engine::Files::ResolveInside(folder, name);
        if (from && to && !FileUtil::Rename(*from, *to))
            engine::Log::Error("AssetBundleManager: could not put " + *to + " in place");
    }
    engine::Files::DeleteDirectory(parts);

    const std::string target = folder + "/" + versionFileName;
    if (!FileUtil::Rename(folder + "/" + versionFileName + ".temp", target))
        engine::Log::Error("AssetBundleManager: could not put " + target + " in place");
    // Memory follows once the files have been moved. A routine that holds the former manifest
    // through its own shared_ptr keeps it alive. The address is stored as well, so that
    // LoadBundleGroup downloads from the server this manifest came from.
    _versionInfo = server;
    setAssetUrl(assetUrl);
}

// Completes groups of the manifest already in use and fetches no new one. Unknown group names and
// groups already loaded add nothing to the list.
engine::Routine AssetBundleManager::UpdateMustAssetBundle(std::string assetUrl, std::vector<std::string> mustGroups,
                                                          std::shared_ptr<ProgressInfo> progressInfo,
                                                          bool /*loadBaseBundle*/) {
    // The local copy keeps this manifest alive through the download, even if _versionInfo is
    // replaced meanwhile.
    std::shared_ptr<const AssetBundleVersionInfo> manifest = _versionInfo;
    if (!manifest) co_return;
    std::vector<std::string> names;
    for (auto& groupName : mustGroups) {
        const AssetBundleGroupInfo* group = manifest->GetGroup(groupName);
        if (!group || IsBundleGroupLoaded(groupName)) continue;
        for (auto& [key, record] : group->AssetBundles)
            if (!FileUtil::IsFileExistsInPersistetntDataPath(record.AssetBundleName, record.HashString))
                names.push_back(record.AssetBundleName);
    }
    co_yield LoadAssetBundle(std::move(assetUrl), std::move(names), std::move(progressInfo), false, manifest);
}

// Downloads the names one after another. A name stays current until its file has arrived and
// passed the digest check, so one failing file holds back those after it. The result is left in
// progressInfo: sucess at the end of the list, fail when the digest check gives up.
engine::Routine AssetBundleManager::LoadAssetBundle(std::string assetUrl, std::vector<std::string> needLoadBundleNames,
                                                    std::shared_ptr<ProgressInfo> progressInfo, bool quietDownLoad,
                                                    std::shared_ptr<const AssetBundleVersionInfo> manifest,
                                                    std::string folder) {
    if (!progressInfo) progressInfo = std::make_shared<ProgressInfo>();
    if (!manifest) manifest = Inst()->versionInfo();
    if (folder.empty()) folder = FilePathTools::persistentDataPath_Platform();
    // Space is measured at the persistent path because the target folder may not exist yet;
    // UpdateBaseAssetBundle deletes its parts folder just before calling.
    const std::string spaceFolder = FilePathTools::persistentDataPath_Platform();
    progressInfo->totalCount = static_cast<int>(needLoadBundleNames.size());
    progressInfo->start = true;
    size_t i = 0;
    int mismatches = 0;  // of the name at i
    while (i < needLoadBundleNames.size()) {
        const std::string name = needLoadBundleNames[i];
        const AssetBundleInfo record = FindRecord(manifest.get(), name);
        // Integer division turns bytes into whole KiB, rounding down: 2560 bytes give 2, and 1000
        // bytes give 0, which no free-space figure of zero or more can fail.
        const float needed = static_cast<float>(record.Size / 1024);
        if (needed > static_cast<float>(engine::Files::FreeSpaceKiB(spaceFolder))) {
            // The tip is shown once and its answer ignored: the loop below ends when enough space
            // is free, whether or not the player has closed the tip.
            ShowTip("Available space is not enough,please retry after release", "ok");
            while (needed > static_cast<float>(engine::Files::FreeSpaceKiB(spaceFolder)))
                co_yield engine::WaitSeconds{kSpaceRecheckSeconds};
        }
        progressInfo->set_curIndex(static_cast<int>(i));
        const std::string url = assetUrl + "/" + name;
        co_yield DownloadManager::Inst()->DownLoadFile(name, url, folder, progressInfo, nullptr);

        // A file that fails the check is deleted and its done flag cleared, so the code below
        // treats it like a failed download. The count belongs to the current name: a broken
        // download leaves it alone, and a good file resets it.
        if (progressInfo->curIndexDone() && !FileUtil::IsFileExistsInFolder(folder, name, record.HashString)) {
            // Only a file that matches the manifest is ever put in use.
            ++mismatches;
            engine::Log::Error("AssetBundleManager: " + name + " does not match the digest of the server manifest (" +
                               std::to_string(mismatches) + " of " + std::to_string(kMaxDigestMismatches) + ")");
            if (auto path = engine::Files::ResolveInside(folder, name)) engine::Files::DeleteFile(*path);
            progressInfo->set_curIndexDone(false);
            // Below the limit the flow falls through to the retry handling. At the limit the
            // routine ends, and the names after this one are not tried.
            if (mismatches >= kMaxDigestMismatches) {
                // The server keeps sending another file than its manifest names: no retry will help.
                engine::Log::Error("AssetBundleManager: " + name + " failed its digest check " +
                                   std::to_string(mismatches) + " times; the manifest at " + assetUrl +
                                   " is stale, giving up this download");
                progressInfo->sucess = false;
                progressInfo->fail = true;
                co_return;
            }
        }
        if (progressInfo->curIndexDone()) {
            ++i;
            mismatches = 0;
            continue;
        }
        // A quiet download goes back to the same name without a tip or a pause, starting again
        // with the space check.
        if (quietDownLoad) continue;

        DebugUtil::Log("AssetBundleManager.LoadAssetBundle fail,filePath:" + url);
        // The flag lives on the heap because the tip's callback may still be held after this
        // coroutine is gone.
        auto closed = std::make_shared<bool>(false);
        if (!ShowTip("Net_Problem_Tips..", "Button_ok", engine::Action([closed] { *closed = true; }))) {
            // Nobody can confirm a tip that is not shown: wait a while and try again.
            engine::Log::Error(std::string("AssetBundleManager: the tip ") + AssetHooks::TipPanel +
                               " cannot be shown; trying " + name + " again shortly");
            co_yield engine::WaitSeconds{kRetryWithoutTipSeconds};
            continue;
        }
        while (!*closed) co_yield nullptr;
    }
    // Also reached when the list was empty from the start.
    progressInfo->sucess = true;
}

std::vector<std::string> AssetBundleManager::GetMustGroups(
    const std::optional<std::vector<PreloadConditionItem>>& preloadConditionItems) {
    if (preloadConditionItems)
        for (size_t i = 0; i < preloadConditionItems->size(); ++i) {
            Log("preloadConditionItems[{0}].taskCondition:{1}", i, (*preloadConditionItems)[i].taskCondition);
            Log("preloadConditionItems[{0}].groupName:{1}", i, (*preloadConditionItems)[i].groupName);
        }
    return {};
}

std::vector<std::string> AssetBundleManager::GetMustGroups() {
    if (!_versionInfo || !_versionInfo->preloadConditions) return {};
    return GetMustGroups(_versionInfo->preloadConditions);
}

std::vector<std::string> AssetBundleManager::GetMustGroupsButNotLoad() {
    // Without asset bundles in use there is nothing to download, so no group is reported as
    // missing.
    if (!AssetBundleConfig::Inst()->UseAssetBundle) return {};
    std::vector<std::string> out;
    for (auto& group : GetMustGroups())
        if (!IsBundleGroupLoaded(group)) out.push_back(group);
    return out;
}

// Creates the helper of a group on first use and then hands out the stored one. The manifest is
// asked before the cache, so a group that the current manifest lacks gives null even if a helper
// for it was made earlier.
AssetBundleGroupLoadHelperItem* AssetBundleManager::GetAssetBundleGroupLoadHelperItem(const std::string& groupName) {
    if (!_versionInfo) return nullptr;
    const AssetBundleGroupInfo* group = _versionInfo->GetGroup(groupName);
    if (!group) return nullptr;
    auto it = assetBundleGroupLoadHelpers.find(groupName);
    // An entry whose reference no longer holds an item is passed over and replaced below.
    if (it != assetBundleGroupLoadHelpers.end() && it->second) return it->second.Get();
    auto* item = AssetBundleGroupLoadHelperItem::Create(GetNode(), groupName, *group);
    assetBundleGroupLoadHelpers[groupName] = engine::Ref<AssetBundleGroupLoadHelperItem>(item);
    return item;
}

// Null means that no manifest is set or that it has no such group, so callers must test the result
// before watching the progress.
std::shared_ptr<ProgressInfo> AssetBundleManager::LoadBundleGroup(const std::string& groupName, bool quietDownLoad) {
    AssetBundleGroupLoadHelperItem* item = GetAssetBundleGroupLoadHelperItem(groupName);
    return item ? item->Load(assetUrl(), quietDownLoad) : nullptr;
}

// Asking can create the helper as a side effect. An unknown group counts as not loaded.
bool AssetBundleManager::IsBundleGroupLoaded(const std::string& groupName) {
    AssetBundleGroupLoadHelperItem* item = GetAssetBundleGroupLoadHelperItem(groupName);
    return item && item->IsLoaded();
}

}  // namespace Framework::Asset
