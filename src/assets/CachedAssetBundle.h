#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/AssetBundleInfo.h"
#include "assets/CachedObject.h"
#include "engine/Bundle.h"

namespace Framework::Asset {

// One opened bundle and the records of the assets loaded from it.
class CachedAssetBundle final : public IdleClass {
public:
    CachedAssetBundle(std::unique_ptr<engine::Bundle> bundle, AssetBundleInfo info);

    // The record of the asset with that file name, loaded on first use; null when the bundle lacks it.
    std::shared_ptr<CachedObject> LoadCachedObject(const std::string& name);
    std::shared_ptr<CachedObject> GetCachedObject(const std::string& name) const;
    template <class T>
    T* LoadAsset(const std::string& name, bool cache) {
        auto record = LoadCachedObject(name);
        return record ? record->GetAsset<T>(cache) : nullptr;
    }
    void CheckIdle() override;
    // Destroys every pool; unloads and drops the idle records.
    void Release();
    // Closes the bundle (loaded objects stay alive) and unloads every record.
    void Unload(bool all);

    std::map<std::string, std::shared_ptr<CachedObject>> CachedObjectDictionary;
    std::string AssetBundleName;
    std::unique_ptr<engine::Bundle> assetBundle;
    AssetBundleInfo bundleInfo;
};

// The bundle source: every opened bundle by its manifest name.
class CachedAssetBundleContainer final : public IdleClass {
public:
    // Opens the bundle and its dependencies when needed; its record or null.
    CachedAssetBundle* LoadCachedAssetBundle(const AssetBundleInfo& info);
    void LoadBundle(const AssetBundleInfo& info);
    void LoadBundle(const std::string& bundleName);
    bool CheckAssetBundleExists(const std::string& bundleName) const;
    CachedAssetBundle* GetCachedAssetBundle(const std::string& bundleName) const;
    bool IsDepended(const std::string& bundleName) const;
    void Release();
    void Unload(const std::string& bundleName);
    void UnloadAll(bool all);

    std::map<std::string, std::shared_ptr<CachedAssetBundle>> CachedAssetBundleDictionary;

private:
    void LoadBundle(const AssetBundleInfo& info, std::vector<std::string>& walking);
};

// The development source: loose files of the content tree by the path the caller gave.
class CachedEditorObjectContainer final : public IdleClass {
public:
    template <class T>
    std::shared_ptr<CachedObject> LoadCachedObject(const std::string& path);
    // The asset at the path without caching it; null when none.
    template <class T>
    std::shared_ptr<engine::Asset> LoadWithOutCache(const std::string& path) {
        return Resolve(path, KindFor<T>());
    }
    void Release();

    std::map<std::string, std::shared_ptr<CachedObject>> CachedObjectDictionary;

private:
    enum class Wanted { Sprite, Template, Audio, Text, Other };
    template <class T>
    static Wanted KindFor();
    std::shared_ptr<engine::Asset> Resolve(const std::string& path, Wanted kind) const;
};

}  // namespace Framework::Asset

#include "engine/AudioClip.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"

namespace Framework::Asset {

template <class T>
CachedEditorObjectContainer::Wanted CachedEditorObjectContainer::KindFor() {
    if constexpr (std::is_same_v<T, engine::Node>) return Wanted::Template;
    else if constexpr (std::is_same_v<T, engine::Sprite>) return Wanted::Sprite;
    else if constexpr (std::is_same_v<T, engine::AudioClip>) return Wanted::Audio;
    else if constexpr (std::is_same_v<T, engine::TextAsset>) return Wanted::Text;
    else return Wanted::Other;
}

template <class T>
std::shared_ptr<CachedObject> CachedEditorObjectContainer::LoadCachedObject(const std::string& path) {
    auto it = CachedObjectDictionary.find(path);
    if (it != CachedObjectDictionary.end() && it->second) return it->second;
    auto asset = Resolve(path, KindFor<T>());
    if (!asset) return nullptr;
    auto record = std::make_shared<CachedObject>(std::move(asset), nullptr);
    CachedObjectDictionary[path] = record;
    return record;
}

}  // namespace Framework::Asset
