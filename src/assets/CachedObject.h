#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Asset.h"
#include "engine/Node.h"
#include "engine/Object.h"

namespace Framework::Asset {

class CachedAssetBundle;

// Base of the cache's records: whether nothing handed out is still held.
class IdleClass {
public:
    virtual ~IdleClass() = default;
    virtual bool Idle() const { return _idle; }
    virtual void SetIdle(bool idle);
    virtual void CheckIdle() { SetIdle(false); }

    double _idleTime = 0;
    bool _idle = false;
};

enum class ResourceType { NotInit = 0, Single = 1, Multi = 2 };

// One loaded asset: a shared asset counted by references, or a template whose instances are pooled.
class CachedObject final : public IdleClass {
public:
    CachedObject(std::shared_ptr<engine::Asset> source, CachedAssetBundle* parent);

    // The shared asset (counted) or an instance of the template (pooled when cache is on).
    template <class T>
    T* GetAsset(bool cache);
    // Gives an object back; false when it is not one of this record's.
    bool Recycle(engine::Object* object);
    // Destroys the pooled instances.
    void Release();
    // Release; with all, also destroys the instances handed out; then forgets the source.
    void Unload(bool all);
    void CheckIdle() override;

    CachedAssetBundle* parent = nullptr;
    std::shared_ptr<engine::Asset> source;
    std::vector<engine::Ref<engine::Node>> activeCopies;
    std::vector<engine::Ref<engine::Node>> unactiveCopies;
    int RefCount = 0;
    bool _inited = false;
    ResourceType rt = ResourceType::NotInit;
    std::string _tyName;

    std::string GetSingleMeta() const;
    std::string GetMultiMeta() const;

private:
    template <class T>
    void Init();
    engine::Node* TakeInstance(bool cache);
    void CheckIdleUpwards();
};

template <class T>
void CachedObject::Init() {
    if (_inited) return;
    _inited = true;
    _tyName = typeid(T).name();
    rt = std::is_same_v<T, engine::Node> ? ResourceType::Multi : ResourceType::Single;
}

template <class T>
T* CachedObject::GetAsset(bool cache) {
    Init<T>();
    if (!source) return nullptr;
    if constexpr (std::is_same_v<T, engine::Node>) {
        if (rt != ResourceType::Multi) return nullptr;
        return TakeInstance(cache);
    } else {
        if (rt != ResourceType::Single) return nullptr;
        T* typed = dynamic_cast<T*>(source.get());
        // A null answer holds no reference, so nothing is counted for it.
        if (!typed) return nullptr;
        ++RefCount;
        CheckIdleUpwards();
        return typed;
    }
}

}  // namespace Framework::Asset
