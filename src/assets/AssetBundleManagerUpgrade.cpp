// The version check of the bundle manager.
#include <memory>

#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetHooks.h"
#include "assets/BundleStartBody.h"
#include "assets/BundleStartHelper.h"
#include "core/DebugUtil.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "net/HttpRequestTool.h"
#include "net/URLConfig.h"

namespace Framework::Asset {
namespace {

// A missing member and one of another type both read as empty text: an appVersion sent as the
// number 12 gives "", not "12".
std::string TextOf(const nlohmann::ordered_json& node, const char* name) {
    auto it = node.find(name);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// With the fallback 0, neither notice branch of ParseVersionInfoResponse is taken.
int IntOf(const nlohmann::ordered_json& node, const char* name) {
    return engine::ReadJsonMember<int>(node, name, 0, "update reply");
}

}  // namespace

// Copies the update reply into upgradeInfo for both paths of Upgrade, the stored reply and the
// fetched one. A reply that is not an object changes nothing.
void AssetBundleManager::ParseVersionInfoResponse(const nlohmann::ordered_json& node, const std::string& /*oldAppVersion*/,
                                                  const std::string& /*oldAssetVersion*/,
                                                  UpgradeInfo& upgradeInfo) {
    if (!node.is_object()) return;
    latestAssetUrl = TextOf(node, "assetUrl");
    // An address already set is kept; the new one stays in latestAssetUrl and upgradeInfo until
    // UpdateBaseAssetBundle is run with it.
    if (assetUrl().empty()) setAssetUrl(latestAssetUrl);
    upgradeInfo.appUrl = TextOf(node, "appUrl");
    upgradeInfo.assetUpdateType = IntOf(node, "assetUpdateType");
    upgradeInfo.appUpdateType = IntOf(node, "appUpdateType");
    upgradeInfo.appVersion = TextOf(node, "appVersion");
    upgradeInfo.assetVersion = TextOf(node, "assetVersion");
    upgradeInfo.assetUrl = latestAssetUrl;

    // The app notice takes precedence. With appUpdateType 2 and assetUpdateType 1, appNotice is
    // looked up, and assetNotice is not tried even if appNotice is absent.
    const nlohmann::ordered_json* notice = nullptr;
    if (upgradeInfo.appUpdateType == 1 || upgradeInfo.appUpdateType == 2) {
        if (auto it = node.find("appNotice"); it != node.end()) notice = &*it;
    } else if (upgradeInfo.assetUpdateType == 1) {
        if (auto it = node.find("assetNotice"); it != node.end()) notice = &*it;
    }
    if (notice && notice->is_object()) {
        upgradeInfo.noticeTitle = TextOf(*notice, "noticeTitle");
        upgradeInfo.noticeContent = TextOf(*notice, "noticeContent");
    }
}

engine::Routine AssetBundleManager::Upgrade(std::shared_ptr<UpgradeInfo> upgradeInfo) {
    if (!AssetBundleConfig::Inst()->UseAssetBundle || !upgradeInfo) co_return;
    auto body = std::make_shared<VersionInfoBody>(URLConfig::AppVersion);
    body->assetVersion = _versionInfo ? _versionInfo->Version : GetVersion();
    // A reply already held by the start helper is used without a request, and the versionUpdating
    // hook is not called on this path.
    if (BundleStartHelper::Exists() && BundleStartHelper::Inst()->Active) {
        ParseVersionInfoResponse(BundleStartHelper::Inst()->appUpdate, body->appVersion.value_or(""),
                                 *body->assetVersion, *upgradeInfo);
        co_return;
    }

    // Shared with both callbacks, which may run after this coroutine has been dropped.
    auto done = std::make_shared<bool>(false);
    engine::Ref<AssetBundleManager> self(this);
    // The flag is set before the manager is checked, so the wait below also ends when the manager
    // was destroyed while the request was under way.
    auto onReply = [self, done, body, upgradeInfo](const std::string& text) {
        *done = true;
        DebugUtil::Log("appversion sucess:" + text);
        AssetBundleManager* manager = self.Get();
        if (!manager) return;
        auto reply = nlohmann::ordered_json::parse(text);
        manager->ParseVersionInfoResponse(reply, body->appVersion.value_or(""), *body->assetVersion, *upgradeInfo);
        const bool notice = upgradeInfo->appUpdateType == 1 || upgradeInfo->appUpdateType == 2 ||
                            upgradeInfo->assetUpdateType == 1;
        if (notice && AssetHooks::versionUpdating)
            AssetHooks::versionUpdating(body->appVersion.value_or(""), upgradeInfo->appVersion, *body->assetVersion,
                                        upgradeInfo->assetVersion);
    };
    // Ends the wait too, leaving upgradeInfo with the values it came in with.
    auto onError = [done](const std::string& error) {
        *done = true;
        engine::Log::Error("appversion fail:" + error);
    };
    HttpRequestTool::SendMessage(body, onReply, onError, nullptr, false);
    while (!*done) co_yield nullptr;
}

}  // namespace Framework::Asset
