#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/PreloadConditionItem.h"
#include "assets/ReleaseMode.h"

enum class Appchannel { unknown = 0, AppStore = 1, GooglePlay = 2 };

enum class GetBundleMethod { All = 0, OnlyBase = 1 };

// One entry of the editor-side bundle list.
class BundleInfo {
public:
    std::string Path;
    bool BaseBundle = false;
    ReleaseMode releaseMode = ReleaseMode::Common;
};

// An entry whose folder may be split into one bundle per entry of it.
class MultiBundleInfo final : public BundleInfo {
public:
    bool Multiple = false;
    std::vector<BundleInfo> subBundleInfos;
    bool multipleView = false;  // Multiple when the sub-bundles were last built

    // Rebuilds the sub-bundles from the project's "Export" folder; development tree only.
    void update();
};

class BundleGroup final {
public:
    bool BaseGroup = false;
    std::string GroupName;
    std::vector<MultiBundleInfo> bundleInfos;

    // Sub-bundles first (when Multiple), then the entry itself; paths compared in lower case.
    const BundleInfo* GetBundleInfo(const std::string& path) const;
    bool IsBaseBundle(const std::string& path) const;
    ReleaseMode GetReleaseMode(const std::string& path) const;
    std::vector<std::string> GetBundlePaths(GetBundleMethod method) const;
};

// Editor-set settings of the bundles, read from the built-in resources.
class AssetBundleConfig final {
public:
    static inline const std::string ConfigPath = "Settings/AssetBundleConfig";

    // Loaded on first use; a missing or broken asset is logged and read as fresh settings.
    static AssetBundleConfig* Inst();
    // Drops the loaded settings; the next Inst reads them again.
    static void Unload();

    Appchannel appChannel = Appchannel::AppStore;
    std::string appVersion = "1.0.0";
    std::string AssetVersion = "1.0.0";
    bool UseAssetBundle = false;
    bool ReleaseImmediate = false;
    bool CompleteAsset = true;
    std::vector<BundleGroup> Groups;
    std::vector<PreloadConditionItem> preloadConditions;

    // Every request reports GooglePlay, whatever the settings hold; it is stored back too.
    Appchannel AppChannel();
    bool LocalMode() const { return true; }
    bool BundleMode() const { return UseAssetBundle; }

    // The entry whose Path is exactly the name; null for none. Valid until the list changes.
    const BundleInfo* GetAssetBundleInfo(const std::string& name) const;
    // The first entry holding the asset, by the manifest's rule; null for none.
    const BundleInfo* GuessBundleByAssetName(const std::string& assetName) const;
    void update();

private:
    static inline std::unique_ptr<AssetBundleConfig> _instance;
};
