/*
 * Builds and serialises the combined start request. The constructor creates the nested bodies, and
 * the writers put their own members into the JSON before calling the base writer, so these come
 * first in the insertion-ordered object.
 */
#include "assets/BundleStartBody.h"

#include "assets/AssetBundleManager.h"
#include "assets/AssetHooks.h"
#include "net/URLConfig.h"

void VersionInfoBody::WriteJson(nlohmann::ordered_json& json) const {
    Put(json, "assetVersion", Text(assetVersion));
    Body::WriteJson(json);
}

BundleStartBody::BundleStartBody(std::string name, std::optional<std::string> url)
    : Body(std::move(name), std::move(url)) {
    constUpdate = std::make_shared<Body>(URLConfig::ConstUpdate);
    appUpdate = std::make_shared<VersionInfoBody>(URLConfig::AppVersion);
    // The version is read at construction, so a body built earlier does not follow a later change
    // of manifest. The login body below stays null when its hook is unset.
    appUpdate->assetVersion = Framework::Asset::AssetBundleManager::Inst()->GetVersion();
    if (Framework::Asset::AssetHooks::loginBody) login = Framework::Asset::AssetHooks::loginBody();
}

void BundleStartBody::WriteJson(nlohmann::ordered_json& json) const {
    Put(json, "constUpdate", Nested(constUpdate.get()));
    Put(json, "appUpdate", Nested(appUpdate.get()));
    Put(json, "login", Nested(login.get()));
    Body::WriteJson(json);
}
