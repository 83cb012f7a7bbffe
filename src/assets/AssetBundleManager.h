#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetBundleGroupLoadHelperItem.h"
#include "assets/AssetBundleInfo.h"
#include "assets/AssetBundleVersionInfo.h"
#include "assets/PreloadConditionItem.h"
#include "assets/ProgressInfo.h"
#include "assets/UpgradeInfo.h"
#include "core/DebugUtil.h"
#include "core/Singletons.h"
#include "engine/Bundle.h"
#include "engine/Routine.h"

// What a file reader hands back: the text stays null when the read failed.
class DataContainer final {
public:
    std::optional<std::string> strData;
    int intData = 0;
};

namespace Framework::Asset {

// Owns the manifest in use: picks it at start-up from the shipped and the persistent copy, copies the
// shipped bundles when the shipped copy is newer, and answers which bundle holds an asset.
class AssetBundleManager final : public D_Singleton<AssetBundleManager> {
public:
    static inline const std::string versionFileName = "Version.txt";
    static inline const std::string assetUrlKey = "AssetUrlKey";

    // Start-up: selects the manifest in use and copies the shipped bundles when needed.
    engine::Routine Init();
    // Copies every shipped bundle into the emptied persistent folder, then "Version.txt" once every
    // bundle arrived intact.
    engine::Routine MoveStreamingToPersistent();
    // One GET of the URL; the text goes into dataContainer->strData and onComplete runs on success.
    static engine::Routine LoadVersionFile(std::string fileUrl, std::shared_ptr<DataContainer> dataContainer,
                                           std::function<void()> onComplete = {});

    // The record of the bundle holding the asset; the name is normalised and lower-cased first.
    AssetBundleInfo GuessBundleByAssetName(const std::string& assetName) const;
    // The record under exactly that key in the first group holding it; Empty for none.
    AssetBundleInfo GetAssetBundleInfo(const std::string& bundleName) const;
    // The manifest's version, "EmptyVersionInfo" before Init.
    std::string GetVersion() const;
    std::vector<std::string> GetNotBaseGroupNames() const;

    // The asset update: reads assetUrl + "/Version.txt", fetches the missing bundles of its base (and
    // must) groups, then puts that manifest in use and keeps the URL. loadBaseBundle has no effect.
    engine::Routine UpdateBaseAssetBundle(std::string assetUrl, std::shared_ptr<ProgressInfo> progressInfo,
                                          bool loadBaseBundle);
    // Fetches the missing bundles of the named groups of the manifest in use that are not loaded yet.
    engine::Routine UpdateMustAssetBundle(std::string assetUrl, std::vector<std::string> mustGroups,
                                          std::shared_ptr<ProgressInfo> progressInfo, bool loadBaseBundle);
    // Fetches each name from assetUrl + "/" + name into folder (the persistent bundle folder when empty),
    // one at a time, and retries a name until it is stored with the digest the manifest gives. Sizes and
    // digests come from manifest, or from the manifest in use when it is null. A name whose fetched file
    // fails that check kMaxDigestMismatches times ends the pass with fail set.
    static engine::Routine LoadAssetBundle(std::string assetUrl, std::vector<std::string> needLoadBundleNames,
                                           std::shared_ptr<ProgressInfo> progressInfo, bool quietDownLoad,
                                           std::shared_ptr<const AssetBundleVersionInfo> manifest = nullptr,
                                           std::string folder = {});
    // Fetched files that keep failing their digest this often stop an update: the manifest is stale.
    static constexpr int kMaxDigestMismatches = 3;
    // Where an asset update gathers its files before they replace the bundles in use.
    static inline const std::string updateFolderName = "Version.txt.parts";

    // Logs the conditions; no condition makes a group a must group yet, so the list is empty.
    std::vector<std::string> GetMustGroups(const std::optional<std::vector<PreloadConditionItem>>& preloadConditionItems);
    std::vector<std::string> GetMustGroups();
    std::vector<std::string> GetMustGroupsButNotLoad();

    // The group's loader, created on first request; null when the manifest in use has no such group.
    AssetBundleGroupLoadHelperItem* GetAssetBundleGroupLoadHelperItem(const std::string& groupName);
    // The progress of the group's pass (null when the group is complete or unknown).
    std::shared_ptr<ProgressInfo> LoadBundleGroup(const std::string& groupName, bool quietDownLoad);
    bool IsBundleGroupLoaded(const std::string& groupName);

    // The version check: fills upgradeInfo from the kept start reply, or from its own "AppUpdate"
    // request when no start request was sent. Nothing while bundles are off.
    engine::Routine Upgrade(std::shared_ptr<UpgradeInfo> upgradeInfo);
    // An absent node fills nothing; the two versions are not used.
    void ParseVersionInfoResponse(const nlohmann::ordered_json& node, const std::string& oldAppVersion,
                                  const std::string& oldAssetVersion, UpgradeInfo& upgradeInfo);

    // In memory, else the "AssetUrlKey" preference.
    std::string assetUrl();
    // An empty or unchanged value does nothing; any other is stored under "AssetUrlKey".
    void setAssetUrl(const std::string& value);
    std::string latestAssetUrl;

    // Opens the bundle file of the record for the resource cache: from the persistent folder, or from the
    // shipped folder while running from it. A file that will not open is checked against the record's
    // digest; a damaged or missing one is copied again from the shipped folder when that holds the same
    // file (opened from there when the copy fails), else fetched again from the asset URL in the
    // background while this open gives null.
    std::unique_ptr<engine::Bundle> OpenBundle(const AssetBundleInfo& info);
    // True when the shipped bundles could not be copied at start-up and are opened where they ship.
    bool runFromShipped() const { return _runFromShipped; }
    // Tries to fetch a damaged bundle again this often before it is given up for the run.
    static constexpr int kMaxRefetchTries = 3;
    static inline const std::string copyFailedTip =
        "Not enough free storage for the game files; the game runs from its installed copy";

    // Null before Init.
    const std::shared_ptr<AssetBundleVersionInfo>& versionInfo() const { return _versionInfo; }
    const std::shared_ptr<AssetBundleVersionInfo>& streamingVersionInfo() const { return _streamingVersionInfo; }
    const std::shared_ptr<AssetBundleVersionInfo>& oldPersistentVersionInfo() const { return _oldPersistentVersionInfo; }
    bool finishMovingStreaming() const { return _finishMovingStreaming; }

    template <class... Args>
    static void Log(const std::string& text, const Args&... args) {
        DebugUtil::Log("AssetBundleManager:" + text, args...);
    }

private:
    // After the batch copy: checks every bundle's digest and writes "Version.txt" only when all match.
    void FinishCopy(const AssetBundleVersionInfo& shipped);
    // Shows the tip about the failed copy once panels can be loaded.
    engine::Routine TellCopyFailed();
    // The shipped file of the record when the shipped manifest lists it with the same digest.
    std::optional<std::string> ShippedFile(const AssetBundleInfo& info) const;
    std::unique_ptr<engine::Bundle> Repair(const AssetBundleInfo& info, const std::string& path);
    engine::Routine FetchAgain(AssetBundleInfo info, std::string assetUrl);

    std::shared_ptr<AssetBundleVersionInfo> _versionInfo;
    std::map<std::string, engine::Ref<AssetBundleGroupLoadHelperItem>> assetBundleGroupLoadHelpers;
    std::shared_ptr<AssetBundleVersionInfo> _streamingVersionInfo;
    std::shared_ptr<AssetBundleVersionInfo> _oldPersistentVersionInfo;
    std::string _assetUrl;
    bool _finishMovingStreaming = true;
    bool _runFromShipped = false;
    std::set<std::string> _refetching;  // fetched again right now
    std::set<std::string> _givenUp;     // neither opens nor can be replaced in this run
};

}  // namespace Framework::Asset
