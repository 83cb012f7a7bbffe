/*
 * Keeps a group's bundle records as a sequence of name and record pairs, searched from the front.
 * The container itself doesn't enforce unique names: Add and the single-record Refresh do so by
 * looking for the name first, while the whole-map Refresh takes the pairs as they come. ToJson
 * writes the pairs in their stored order.
 */
#include "assets/AssetBundleGroupInfo.h"

#include <algorithm>

#include "engine/Log.h"

namespace Framework::Asset {

const AssetBundleInfo* AssetBundleGroupInfo::Find(const std::string& name) const {
    auto it = std::find_if(AssetBundles.begin(), AssetBundles.end(), [&](const auto& e) { return e.first == name; });
    return it == AssetBundles.end() ? nullptr : &it->second;
}

// Returns a copy, so changing the result doesn't touch the group; an unknown name gives
// AssetBundleInfo::Empty.
AssetBundleInfo AssetBundleGroupInfo::Get(const std::string& name) const {
    const AssetBundleInfo* found = Find(name);
    return found ? *found : AssetBundleInfo::Empty;
}

std::vector<std::string> AssetBundleGroupInfo::GetAllBundleNames() const {
    std::vector<std::string> names;
    names.reserve(AssetBundles.size());
    for (auto& [name, record] : AssetBundles) names.push_back(name);
    return names;
}

// The first record under a name stays; a second is logged and dropped. Replacing one is the job of
// Refresh.
void AssetBundleGroupInfo::Add(const std::string& name, const AssetBundleInfo& record) {
    if (Contain(name)) {
        engine::Log::Error("AssetBundle重名:" + name);
        return;
    }
    AssetBundles.emplace_back(name, record);
}

void AssetBundleGroupInfo::Refresh(const BundleMap& map) {
    BundleMap copy = map;  // map may be our own
    AssetBundles = std::move(copy);
}

void AssetBundleGroupInfo::Refresh(const std::string& name, const AssetBundleInfo& record) {
    // Just these three fields are carried over; whatever else a record holds returns to its
    // default, also when it replaces a fuller one.
    AssetBundleInfo slim;
    slim.AssetBundleName = record.AssetBundleName;
    slim.DependenciesBundleNames = record.DependenciesBundleNames;
    slim.HashString = record.HashString;
    for (auto& [key, stored] : AssetBundles) {
        if (key == name) {
            stored = std::move(slim);
            return;
        }
    }
    AssetBundles.emplace_back(name, std::move(slim));
}

nlohmann::ordered_json AssetBundleGroupInfo::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["BaseGroup"] = BaseGroup;
    j["GroupName"] = GroupName;
    // Set up front so that a group without bundles still writes an empty object for this key.
    j["AssetBundles"] = nlohmann::ordered_json::object();
    for (auto& [name, record] : AssetBundles) j["AssetBundles"][name] = record.ToJson();
    return j;
}

}  // namespace Framework::Asset
