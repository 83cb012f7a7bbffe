#pragma once

#include <string>

namespace Framework::Asset {

// What the version check found; the application controller knows it as GameController::UpgradeInfo.
class UpgradeInfo final {
public:
    int appUpdateType = 0;    // 0 none, 1 forced, 2 optional application update
    int assetUpdateType = 0;  // 1: the assets must be updated
    std::string appUrl;
    std::string assetUrl;
    std::string appVersion;
    std::string assetVersion;
    std::string noticeTitle;
    std::string noticeContent;  // empty: no notice
};

}  // namespace Framework::Asset
