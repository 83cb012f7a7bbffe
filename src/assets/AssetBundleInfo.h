#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "assets/ReleaseMode.h"

namespace Framework::Asset {

// One bundle of the manifest. A value record: always copied, never shared.
class AssetBundleInfo final {
public:
    ReleaseMode releaseMode = ReleaseMode::None;
    std::string AssetBundleName;  // path below a bundle folder, "/" separators, lower case
    std::vector<std::string> DependenciesBundleNames;
    std::string HashString;  // MD5 hex of the file; case is ignored
    int32_t Size = 0;
    bool BaseBundle = false;

    // Every field at its default; lookups that find nothing return a copy.
    static const AssetBundleInfo Empty;

    bool isEmpty() const { return *this == Empty; }
    // Size and BaseBundle take no part.
    bool operator==(const AssetBundleInfo& other) const;

    // Members in manifest order.
    nlohmann::ordered_json ToJson() const;
};

}  // namespace Framework::Asset
