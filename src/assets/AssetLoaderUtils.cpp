/*
 * Thin wrappers build a resource path from folder and name, fetch it through the typed resource
 * cache and turn an exception into one error line and an empty result. GetTemplate goes through
 * GetObject, while sprites and texts have their own try blocks and are requested with caching on.
 */
#include "assets/AssetLoaderUtils.h"

#include "assets/Res.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextAsset.h"

namespace {
void Failed(const std::string& path) { engine::Log::Error(path + " load assetbundle failed!"); }
}  // namespace

// A null returned without an exception is passed on with no error line.
engine::Node* AssetLoaderUtils::GetObject(const std::string& assetResFullName, bool cache) {
    try {
        return Framework::Asset::Res::LoadResource<engine::Node>(assetResFullName, cache);
    } catch (const std::exception&) {
        Failed(assetResFullName);
        return nullptr;
    }
}

engine::Node* AssetLoaderUtils::GetTemplate(const std::string& bundleName, const std::string& name, bool cache) {
    return GetObject(bundleName + "/" + name, cache);
}

engine::Sprite* AssetLoaderUtils::GetSprite(const std::string& path, const std::string& spriteName) {
    const std::string full = path + "/" + spriteName;
    try {
        return Framework::Asset::Res::LoadResource<engine::Sprite>(full, true);
    } catch (const std::exception&) {
        Failed(full);
        return nullptr;
    }
}

// A null asset is thrown on purpose, so that it takes the same log-and-return-empty path as a
// failed load.
std::string AssetLoaderUtils::GetText(const std::string& bundleName, const std::string& textFileName,
                                      const std::string&) {
    const std::string full = bundleName + "/" + textFileName;
    try {
        auto* asset = Framework::Asset::Res::LoadResource<engine::TextAsset>(full, true);
        // A missing text asset is a failure here.
        if (!asset) throw std::runtime_error("no text asset");
        return asset->text();
    } catch (const std::exception&) {
        Failed(full);
        return {};
    }
}
