#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetBundleInfo.h"

namespace Framework::Asset {

// One named group of the manifest; its bundles keep manifest order.
class AssetBundleGroupInfo final {
public:
    using BundleMap = std::vector<std::pair<std::string, AssetBundleInfo>>;

    AssetBundleGroupInfo() = default;
    AssetBundleGroupInfo(std::string groupName, bool baseGroup)
        : BaseGroup(baseGroup), GroupName(std::move(groupName)) {}

    bool BaseGroup = false;
    std::string GroupName;
    BundleMap AssetBundles;

    bool Contain(const std::string& name) const { return Find(name) != nullptr; }
    // A copy of the record; Empty when absent.
    AssetBundleInfo Get(const std::string& name) const;
    // The stored record, or null; valid until the bundles change.
    const AssetBundleInfo* Find(const std::string& name) const;
    std::vector<std::string> GetAllBundleNames() const;

    // A name already present is logged and nothing is added.
    void Add(const std::string& name, const AssetBundleInfo& record);
    void Refresh(const BundleMap& map);
    // Stores a record with only the name, dependencies and digest of the given one.
    void Refresh(const std::string& name, const AssetBundleInfo& record);

    nlohmann::ordered_json ToJson() const;
};

}  // namespace Framework::Asset
