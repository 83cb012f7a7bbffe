/*
 * Holds the shared empty record, the comparison behind isEmpty and the JSON form of one bundle
 * record.
 */
#include "assets/AssetBundleInfo.h"

namespace Framework::Asset {

const AssetBundleInfo AssetBundleInfo::Empty{};

// Dependencies must match in order as well. A record that differs from Empty only in Size, say 10,
// still counts as empty.
bool AssetBundleInfo::operator==(const AssetBundleInfo& other) const {
    return releaseMode == other.releaseMode && AssetBundleName == other.AssetBundleName &&
           HashString == other.HashString && DependenciesBundleNames == other.DependenciesBundleNames;
}

nlohmann::ordered_json AssetBundleInfo::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["releaseMode"] = static_cast<int>(releaseMode);
    j["AssetBundleName"] = AssetBundleName;
    // Created up front so that a bundle without dependencies is written as [] and not as null.
    j["DependenciesBundleNames"] = nlohmann::ordered_json::array();
    for (auto& name : DependenciesBundleNames) j["DependenciesBundleNames"].push_back(name);
    j["HashString"] = HashString;
    j["Size"] = Size;
    j["BaseBundle"] = BaseBundle;
    return j;
}

}  // namespace Framework::Asset
