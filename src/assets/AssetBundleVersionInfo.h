#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/AssetBundleGroupInfo.h"
#include "assets/AssetBundleInfo.h"
#include "assets/PreloadConditionItem.h"

namespace Framework::Asset {

// The asset manifest ("Version.txt"): the asset version and the bundles in named groups.
class AssetBundleVersionInfo final {
public:
    using GroupMap = std::vector<std::pair<std::string, AssetBundleGroupInfo>>;

    std::string Version;
    GroupMap assetBundleGroups;  // manifest order
    std::optional<std::vector<PreloadConditionItem>> preloadConditions;

    // The manifest's text, or nullopt with the reason in error. Refused: broken JSON, a root that is
    // not an object, a member of the wrong type, a Version that is not three or more dot-separated
    // numbers. A bundle whose name is not a plain relative path, or differs from its key, is logged
    // and left out.
    static std::optional<AssetBundleVersionInfo> Parse(std::string_view text, std::string* error = nullptr);
    // At least three "."-parts, each a 32-bit decimal number.
    static bool IsValidVersion(std::string_view version);
    // Whether the asset (lower case, "/" separators) lies in the bundle with that key.
    static bool AssetInBundle(std::string_view assetName, std::string_view bundleKey);
    // The number after the first "_": 100 without one, 0 when it is not a number.
    static int GroupIndex(const std::string& groupName);

    // The first bundle, groups and bundles in manifest order, that holds the asset; Empty for none.
    AssetBundleInfo GuessBundleByAssetName(const std::string& assetName) const;

    bool ContainGroup(const std::string& groupName) const { return GetGroup(groupName) != nullptr; }
    // Valid until the groups change.
    const AssetBundleGroupInfo* GetGroup(const std::string& groupName) const;
    AssetBundleGroupInfo* GetGroup(const std::string& groupName);

    // Every bundle key, groups in order and bundles in group order.
    std::vector<std::string> GetAllBundles() const;
    // Non-base groups by ascending group index; equal indices keep manifest order.
    std::vector<std::string> GetNotBaseGroupNames() const;
    std::vector<std::string> GetGroupNames() const;
    std::vector<std::string> GetAssetBundlesByGroupName(const std::string& groupName) const;
    std::string GetAssetBundleByKeyAndName(const std::string& groupName, const std::string& name) const;
    std::string GetAssetBundleHash(const std::string& groupName, const std::string& name) const;

    // A name already present is logged and nothing is added.
    void Add(const std::string& groupName, const AssetBundleGroupInfo& group);
    // 1.2.3 becomes 1.2.4; a short version is logged and kept.
    AssetBundleVersionInfo& SubAssetVersionIncrease();

    nlohmann::ordered_json ToJson() const;
    std::string ToString() const { return ToJson().dump(); }
};

}  // namespace Framework::Asset
