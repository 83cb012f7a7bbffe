/*
 * Caches opened bundles and the assets loaded from them, and frees both once they are idle. A
 * request opens a bundle with its dependencies, then loads assets by name into records that later
 * requests share. Release works in passes: a busy or still needed bundle only drops its idle
 * records, while an idle one that no loaded bundle depends on is unloaded whole. The editor
 * container takes loose project files instead of bundles and applies a similar idle rule to single
 * objects.
 */
#include "assets/CachedAssetBundle.h"

#include <algorithm>

#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetUtils.h"
#include "assets/FilePathTools.h"
#include "core/DebugUtil.h"
#include "engine/App.h"
#include "engine/AssetFile.h"
#include "engine/Files.h"

namespace Framework::Asset {

// Members are initialised in declaration order, so AssetBundleName must be declared ahead of
// assetBundle and bundleInfo, which move from the parameters it reads.
CachedAssetBundle::CachedAssetBundle(std::unique_ptr<engine::Bundle> bundle, AssetBundleInfo info)
    : AssetBundleName(bundle ? bundle->Name() : info.AssetBundleName), assetBundle(std::move(bundle)),
      bundleInfo(std::move(info)) {}

// A record already held is shared, so repeated requests for a name load the asset once. A failed
// load is not remembered, and the next request tries again. The new record is given a pointer to
// this bundle.
std::shared_ptr<CachedObject> CachedAssetBundle::LoadCachedObject(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = CachedObjectDictionary.find(name);
    if (it != CachedObjectDictionary.end() && it->second) return it->second;
    if (!assetBundle) return nullptr;
    auto asset = assetBundle->Load(name);
    if (!asset) return nullptr;
    auto record = std::make_shared<CachedObject>(std::move(asset), this);
    CachedObjectDictionary[name] = record;
    return record;
}

std::shared_ptr<CachedObject> CachedAssetBundle::GetCachedObject(const std::string& name) const {
    auto it = CachedObjectDictionary.find(name);
    return it == CachedObjectDictionary.end() ? nullptr : it->second;
}

// With no records the test holds, so a bundle from which nothing has been loaded counts as idle.
void CachedAssetBundle::CheckIdle() {
    SetIdle(std::all_of(CachedObjectDictionary.begin(), CachedObjectDictionary.end(),
                        [](const auto& kv) { return !kv.second || kv.second->Idle(); }));
}

// Each record is released before its idle state is read, and only idle ones are unloaded and
// dropped. Erasing hands back the next position, which keeps the loop valid.
void CachedAssetBundle::Release() {
    for (auto it = CachedObjectDictionary.begin(); it != CachedObjectDictionary.end();) {
        it->second->Release();
        if (it->second->Idle()) {
            it->second->Unload(true);
            it = CachedObjectDictionary.erase(it);
        } else {
            ++it;
        }
    }
}

void CachedAssetBundle::Unload(bool all) {
    if (assetBundle) assetBundle->Unload();
    assetBundle.reset();
    for (auto& [name, record] : CachedObjectDictionary)
        if (record) record->Unload(all);
    CachedObjectDictionary.clear();
}

CachedAssetBundle* CachedAssetBundleContainer::LoadCachedAssetBundle(const AssetBundleInfo& info) {
    LoadBundle(info);
    return GetCachedAssetBundle(info.AssetBundleName);
}

void CachedAssetBundleContainer::LoadBundle(const AssetBundleInfo& info) {
    std::vector<std::string> walking;
    LoadBundle(info, walking);
}

void CachedAssetBundleContainer::LoadBundle(const std::string& bundleName) {
    LoadBundle(AssetBundleManager::Inst()->GetAssetBundleInfo(bundleName));
}

// Names stay in the list after their call returns, so it also serves as a visited list: when A
// needs B and C, and both need D, D is walked once.
void CachedAssetBundleContainer::LoadBundle(const AssetBundleInfo& info, std::vector<std::string>& walking) {
    const std::string& name = info.AssetBundleName;
    if (name.empty()) return;
    // A manifest whose dependencies loop back is walked once round, not for ever.
    if (std::find(walking.begin(), walking.end(), name) != walking.end()) return;
    walking.push_back(name);
    // A bundle already open is not opened again, but its dependencies are still walked, so one
    // that has been unloaded or failed to open earlier gets another try.
    if (!GetCachedAssetBundle(name)) {
        auto bundle = AssetBundleManager::Inst()->OpenBundle(info);
        // A bundle that cannot be opened ends only its own branch; the caller goes on with its
        // remaining dependencies.
        if (!bundle) return;
        CachedAssetBundleDictionary[name] = std::make_shared<CachedAssetBundle>(std::move(bundle), info);
    }
    for (const auto& dependency : info.DependenciesBundleNames)
        LoadBundle(AssetBundleManager::Inst()->GetAssetBundleInfo(dependency), walking);
}

bool CachedAssetBundleContainer::CheckAssetBundleExists(const std::string& bundleName) const {
    return GetCachedAssetBundle(bundleName) != nullptr;
}

CachedAssetBundle* CachedAssetBundleContainer::GetCachedAssetBundle(const std::string& bundleName) const {
    auto it = CachedAssetBundleDictionary.find(bundleName);
    return it == CachedAssetBundleDictionary.end() ? nullptr : it->second.get();
}

// Looks only at direct dependencies of the bundles now loaded, using the manager's current info
// rather than the copy stored with each bundle.
bool CachedAssetBundleContainer::IsDepended(const std::string& bundleName) const {
    for (auto& [name, bundle] : CachedAssetBundleDictionary) {
        if (name == bundleName) continue;
        auto info = AssetBundleManager::Inst()->GetAssetBundleInfo(name);
        const auto& deps = info.DependenciesBundleNames;
        if (std::find(deps.begin(), deps.end(), bundleName) != deps.end()) return true;
    }
    return false;
}

// Persistent bundles are skipped entirely, their idle records included. If A depends on B and both
// are idle, this pass unloads A but keeps B, because A is still in the dictionary while B is
// tested; a later pass can unload B.
void CachedAssetBundleContainer::Release() {
    // Names are collected first because erasing during the loop would invalidate its iterator, and
    // they are copied because the keys vanish with their entries.
    std::vector<std::string> doomed;
    for (auto& [name, bundle] : CachedAssetBundleDictionary) {
        if (bundle->bundleInfo.releaseMode == ReleaseMode::Persistent) continue;
        if (bundle->Idle() && !IsDepended(name))
            doomed.push_back(name);
        else
            bundle->Release();
    }
    for (auto& name : doomed) Unload(name);
}

void CachedAssetBundleContainer::Unload(const std::string& bundleName) {
    auto it = CachedAssetBundleDictionary.find(bundleName);
    if (it == CachedAssetBundleDictionary.end()) return;
    it->second->Unload(true);
    CachedAssetBundleDictionary.erase(it);
}

void CachedAssetBundleContainer::UnloadAll(bool all) {
    for (auto& [name, bundle] : CachedAssetBundleDictionary)
        if (bundle->assetBundle) bundle->Unload(all);
    CachedAssetBundleDictionary.clear();
}

// Tries the extensions of the wanted kind in order and returns the first file that loads: a sprite
// "icon" is looked for as Export/icon/icon.png, then as icon.jpg beside it. The kind Other has no
// extensions and so gives null.
std::shared_ptr<engine::Asset> CachedEditorObjectContainer::Resolve(const std::string& path, Wanted kind) const {
    const std::string& project = engine::App::ProjectDataPath();
    if (project.empty() || !engine::Files::IsSafeRelativePath(FilePathTools::NormalizePath(path))) return nullptr;
    std::vector<const char*> extensions;
    switch (kind) {
        case Wanted::Sprite: extensions = {".png", ".jpg"}; break;
        case Wanted::Template: extensions = {".tpl"}; break;
        case Wanted::Audio: extensions = {".mp3", ".wav", ".ogg"}; break;
        case Wanted::Text: extensions = {".txt", ".json", ".xml", ".bytes"}; break;
        case Wanted::Other: break;
    }
    // A folder-less path is kept in a folder of its own name, as the bundles keep it.
    const std::string normal = FilePathTools::NormalizePath(path);
    const std::string file = normal.find('/') == std::string::npos ? normal + "/" + normal : normal;
    for (const char* ext : extensions) {
        // A missing file loads as null without a log line.
        if (auto asset = engine::LoadLooseAsset(FilePathTools::NormalizePath(project + "/Export/" + file + ext)))
            return asset;
    }
    return nullptr;
}

// An object whose bundle cannot be guessed is treated as not persistent and goes once it is idle.
// Unlike the bundle's Release, this one tests for idleness first and releases only the records it
// then drops.
void CachedEditorObjectContainer::Release() {
    for (auto it = CachedObjectDictionary.begin(); it != CachedObjectDictionary.end();) {
        const BundleInfo* guess = AssetBundleConfig::Inst()->GuessBundleByAssetName(it->first);
        bool persistent = guess && guess->releaseMode == ReleaseMode::Persistent;
        if (persistent || !it->second->Idle()) {
            ++it;
            continue;
        }
        it->second->Release();
        it = CachedObjectDictionary.erase(it);
    }
}

}  // namespace Framework::Asset
