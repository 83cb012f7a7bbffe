/*
 * Loads assets through one of two containers, chosen once in OnAwake by whether bundles are in
 * use, and takes them back. A load with cache on enters the object and its record in assetBook,
 * and RecycleNow uses that entry to return the object to its record. An object without a live
 * entry is destroyed if it is a node. Init must come before loading through LoadResource,
 * recycling or releasing, because CheckInit throws otherwise.
 */
#include "assets/Res.h"

#include "assets/ApplicationQuit.h"
#include "assets/AssetBundleConfig.h"
#include "assets/AssetBundleManager.h"
#include "assets/ResNotifyDestroy.h"
#include "core/RoutineManager.h"
#include "assets/FilePathTools.h"
#include "engine/AssetFile.h"
#include "engine/Engine.h"

namespace Framework::Asset {

namespace {
const bool kResetRegistered = [] {
    // _init is static and would outlive the engine, so the reset hook clears it and the next run
    // must call Init again.
    engine::Engine::AddResetHook([] { Res::EndRun(); });
    return true;
}();
}  // namespace

bool ResApplicationQuitting() { return ApplicationQuit; }

void Res::OnAwake() {
    (void)kResetRegistered;
    if (AssetBundleConfig::Inst()->UseAssetBundle) {
        _cachedAssetBundleContainer = std::make_unique<CachedAssetBundleContainer>();
        DebugUtil::Log("==Res Create CachedAssetBundleContainer");
    } else {
        _cachedEditorObjectContainer = std::make_unique<CachedEditorObjectContainer>();
        DebugUtil::Log("==Res Create CachedEditorObjectContainer");
    }
    auto* container = engine::Node::Create("UnactiveContainer", GetNode());
    container->SetActive(false);
    // IsInPool recognises pooled nodes by having exactly this node as their direct parent.
    _unactiveContainer = container;
}

void Res::Init() { _init = true; }

void Res::EndRun() { _init = false; }

void Res::CheckInit() {
    if (!_init) throw std::runtime_error(kNotInitialised);
}

std::optional<std::string> Res::ParseAssetName(const std::string& path) {
    auto i = path.rfind('/');
    // "UI/Shop" gives "Shop", while "/Shop" gives nullopt because its slash is at position 0.
    // "UI/" gives an empty name, which FindBundleRecord turns down.
    if (i == std::string::npos || i < 1) return std::nullopt;
    return path.substr(i + 1);
}

std::shared_ptr<CachedObject> Res::FindBundleRecord(const std::string& path) {
    AssetBundleInfo info = AssetBundleManager::Inst()->GuessBundleByAssetName(path);
    if (info.isEmpty()) {
        DebugUtil::LogError(
            "Res.LoadResource(),AssetBundleManager.GueessBundleByAssetName can't find the AssetBundle container "
            "the asset :__ {0} __",
            path);
        return nullptr;
    }
    CachedAssetBundle* bundle = _cachedAssetBundleContainer->LoadCachedAssetBundle(info);
    if (!bundle) return nullptr;
    auto name = ParseAssetName(path);
    // A folder-less path loads only from a bundle of exactly its own name, holding that one asset.
    if (!name && info.AssetBundleName == engine::AssetKey(FilePathTools::NormalizePath(path))) name = path;
    if (!name || name->empty()) return nullptr;
    return bundle->LoadCachedObject(*name);
}

bool Res::Recycle(engine::Object* object) {
    if (ResApplicationQuitting()) return false;
    CheckInit();
    return Inst()->RecycleNow(object);
}

bool Res::RecycleNow(engine::Object* object) {
    bool dead = !object || !object->Token()->alive;
    // A node already on its way out counts as dead too, so it is never put back into the pool.
    if (auto* node = dynamic_cast<engine::Node*>(object); node && node->IsDestroying()) dead = true;
    if (dead) {
        DebugUtil::LogError("Res Recycle a null Object !!");
        return false;
    }
    auto it = assetBook.find(object);
    if (it != assetBook.end() && it->second.token->alive) {
        auto record = it->second.record;
        bool result = record->Recycle(object);
        // A shared asset that is still counted keeps its entry, because its other users will give
        // back the same pointer. In all other cases the entry goes.
        if (!(record->rt == ResourceType::Single && record->RefCount > 0)) assetBook.erase(it);
        return result;
    }
    if (it != assetBook.end()) assetBook.erase(it);  // a stale entry of a destroyed object
    // Not tracked (loaded with cache off, or given back twice): destroyed, which is its proper end.
    if (auto* node = dynamic_cast<engine::Node*>(object)) {
        // Switched off first, or each ResNotifyDestroy in the tree would log an error about being
        // destroyed outside the cache.
        for (auto* notify : node->GetComponentsInChildren<ResNotifyDestroy>(true)) notify->activeNotify = false;
        engine::Node::Destroy(node);
    }
    return false;
}

void Res::RecycleDelay(engine::Object* object, float delay) {
    // The Ref is carried over the delay instead of the raw pointer, as the object may be destroyed
    // meanwhile.
    engine::Ref<engine::Object> target(object);
    RoutineManager::Inst()->DelayCall(
        [target] {
            // Checked when the delay ends, so an EndRun in between makes this throw.
            CheckInit();
            Inst()->RecycleNow(target.Get());
        },
        delay);
}

bool Res::IsInPool(const engine::Node* node) {
    return node && _unactiveContainer && node->Parent() == _unactiveContainer.Get();
}

void Res::Release() {
    CheckInit();
    auto* self = Inst();
    if (self->_cachedAssetBundleContainer) self->_cachedAssetBundleContainer->Release();
    if (self->_cachedEditorObjectContainer) self->_cachedEditorObjectContainer->Release();
    // Only entries of dead objects are dropped; live ones must stay so that they can still be
    // recycled.
    std::erase_if(self->assetBook, [](const auto& kv) { return !kv.second.token->alive; });
}

void Res::UnloadAll(bool) {
    CheckInit();
    if (auto* container = Inst()->_cachedAssetBundleContainer.get()) container->UnloadAll(false);
}

}  // namespace Framework::Asset
