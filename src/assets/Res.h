#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "assets/CachedAssetBundle.h"
#include "assets/CachedObject.h"
#include "core/DebugUtil.h"
#include "core/Singletons.h"
#include "engine/Node.h"

namespace Framework::Asset {

// The resource cache: turns an asset path ("Prefab/UI/Shop/UIShop") into a loaded asset and takes
// assets back. Shared assets (texts, sprites, clips) are counted; templates give one node tree per
// load, pooled on give-back when loaded with cache on. T is engine::Node for a template instance,
// else the asset type (engine::TextAsset, engine::Sprite, engine::AudioClip).
class Res final : public D_Singleton<Res> {
public:
    static inline const char* const kNotInitialised =
        "Res has not initialised,It can be used after initialised in GameController !";

    static void Init();
    // Forgets the initialisation when the engine is torn down.
    static void EndRun();
    static bool Inited() { return _init; }

    template <class T>
    static T* LoadResource(const std::string& path, bool cache);
    template <class T>
    static T* LoadResourceWithoutCache(const std::string& path);
    static bool Recycle(engine::Object* object);
    static void RecycleDelay(engine::Object* object, float delay);
    static bool IsInPool(const engine::Node* node);
    static void Release();
    static void UnloadAll(bool flag = false);
    // The part behind the last "/", or nullopt for a path without a folder part.
    static std::optional<std::string> ParseAssetName(const std::string& path);

    static engine::Node* UnactiveContainer() { return _unactiveContainer.Get(); }
    CachedAssetBundleContainer* bundleSource() { return _cachedAssetBundleContainer.get(); }
    CachedEditorObjectContainer* editorSource() { return _cachedEditorObjectContainer.get(); }

protected:
    void OnAwake() override;

private:
    template <class T>
    T* Load(const std::string& path, bool cache);
    static void CheckInit();
    bool RecycleNow(engine::Object* object);
    std::shared_ptr<CachedObject> FindBundleRecord(const std::string& path);

    struct BookEntry {
        std::shared_ptr<engine::LifeToken> token;
        std::shared_ptr<CachedObject> record;
    };

    static inline bool _init = false;
    static inline engine::Ref<engine::Node> _unactiveContainer;
    std::unique_ptr<CachedAssetBundleContainer> _cachedAssetBundleContainer;
    std::unique_ptr<CachedEditorObjectContainer> _cachedEditorObjectContainer;
    std::unordered_map<const engine::Object*, BookEntry> assetBook;
};

bool ResApplicationQuitting();

template <class T>
T* Res::LoadResource(const std::string& path, bool cache) {
    if (ResApplicationQuitting()) return nullptr;
    CheckInit();
    return Inst()->Load<T>(path, cache);
}

template <class T>
T* Res::LoadResourceWithoutCache(const std::string& path) {
    if (ResApplicationQuitting()) return nullptr;
    CachedEditorObjectContainer editor;
    auto asset = editor.LoadWithOutCache<T>(path);
    if (!asset) {
        DebugUtil::Log("Res,CachedEditorObjectContainer, the file {0} is not exist ", path);
        return nullptr;
    }
    // Not cached: the instance or asset belongs to nobody but the engine.
    CachedObject record(std::move(asset), nullptr);
    return record.GetAsset<T>(false);
}

template <class T>
T* Res::Load(const std::string& path, bool cache) {
    std::shared_ptr<CachedObject> record;
    if (_cachedAssetBundleContainer) {
        record = FindBundleRecord(path);
    } else if (_cachedEditorObjectContainer) {
        record = _cachedEditorObjectContainer->LoadCachedObject<T>(path);
        if (!record) DebugUtil::Log("Res,CachedEditorObjectContainer, the file {0} is not exist ", path);
    }
    if (!record) return nullptr;
    T* result = record->GetAsset<T>(cache);
    if (cache && result) {
        const engine::Object* key = result;
        assetBook[key] = BookEntry{result->Token(), record};
    }
    return result;
}

}  // namespace Framework::Asset
