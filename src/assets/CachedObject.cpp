/*
 * Keeps the books for one loaded asset: a shared asset is counted in RefCount, while a template's
 * instances move between activeCopies and unactiveCopies. TakeInstance hands out a pooled or new
 * instance, Recycle takes it back, and Release destroys what waits in the pool. Taking and
 * recycling recompute idleness here first and then, where needed, in the parent bundle. Unload
 * ends the record's use by dropping both parent and source.
 */
#include "assets/CachedObject.h"

#include "assets/AssetBundleConfig.h"
#include "assets/CachedAssetBundle.h"
#include "assets/Res.h"
#include "assets/ResNotifyDestroy.h"
#include "core/DebugUtil.h"
#include "engine/Engine.h"
#include "engine/Template.h"
#include "engine/TextFormat.h"

namespace Framework::Asset {

// Every idle call stamps the time anew, so _idleTime tells of the latest check that found the
// record idle, not the first. Turning busy leaves the old stamp in place.
void IdleClass::SetIdle(bool idle) {
    _idle = idle;
    if (idle && engine::Engine::HasCurrent()) _idleTime = engine::Engine::Current().Time();
}

CachedObject::CachedObject(std::shared_ptr<engine::Asset> source_, CachedAssetBundle* parent_)
    : parent(parent_), source(std::move(source_)) {}

// Refs to destroyed nodes are purged first; otherwise a copy destroyed elsewhere would keep the
// record busy.
void CachedObject::CheckIdle() {
    std::erase_if(activeCopies, [](const engine::Ref<engine::Node>& n) { return !n; });
    SetIdle(activeCopies.empty() && RefCount <= 0);
}

void CachedObject::CheckIdleUpwards() {
    CheckIdle();
    if (parent) parent->CheckIdle();
}

engine::Node* CachedObject::TakeInstance(bool cache) {
    auto* tpl = dynamic_cast<engine::Template*>(source.get());
    if (!tpl) return nullptr;
    engine::Node* instance = nullptr;
    // Pops from the back until a living instance turns up: with two dead refs behind a live one,
    // the third pass takes it. With cache off the pool is left alone and the new instance is not
    // listed, so Recycle later answers false for it.
    while (cache && !unactiveCopies.empty() && !instance) {
        engine::Ref<engine::Node> pooled = unactiveCopies.back();
        unactiveCopies.pop_back();
        if (!pooled || pooled->IsDestroying()) continue;  // destroyed by someone else meanwhile
        instance = pooled.Get();
        activeCopies.push_back(pooled);
        try {
            instance->SetParent(nullptr, true);
        } catch (const std::exception& e) {
            DebugUtil::LogError(source->Name() + ":" + e.what());
        }
    }
    if (!instance) {
        instance = tpl->Instantiate(nullptr);
        if (!instance) return nullptr;
        if (cache) activeCopies.emplace_back(instance);
    }
    CheckIdleUpwards();
    return instance;
}

bool CachedObject::Recycle(engine::Object* object) {
    if (rt == ResourceType::Multi) {
        auto* node = dynamic_cast<engine::Node*>(object);
        auto it = std::find_if(activeCopies.begin(), activeCopies.end(),
                               [&](const engine::Ref<engine::Node>& n) { return n.Get() == node; });
        // The null test matters because a stale ref also yields null from Get and would match a
        // null node.
        if (!node || it == activeCopies.end()) return false;
        activeCopies.erase(it);
        unactiveCopies.emplace_back(node);
        node->SetParent(Res::UnactiveContainer(), false);
        CheckIdle();
        if (Idle() && parent) parent->CheckIdle();
        bool bundleSourceOn = Res::Inst()->bundleSource() != nullptr;
        bool immediate = (!parent && bundleSourceOn) ||
                         (parent && parent->bundleInfo.releaseMode == ReleaseMode::Immediate) ||
                         AssetBundleConfig::Inst()->ReleaseImmediate;
        if (immediate) Release();
        return true;
    }
    if (RefCount <= 0 || object != source.get()) return false;
    --RefCount;
    CheckIdle();
    if (Idle() && parent) parent->CheckIdle();
    return true;
}

namespace {
// The cache destroys its own instances quietly.
void DestroyOwned(engine::Node* node) {
    for (auto* notify : node->GetComponentsInChildren<ResNotifyDestroy>(true)) notify->activeNotify = false;
    engine::Node::Destroy(node);
}
}  // namespace

void CachedObject::Release() {
    while (!unactiveCopies.empty()) {
        engine::Ref<engine::Node> pooled = unactiveCopies.back();
        unactiveCopies.pop_back();
        if (pooled) DestroyOwned(pooled.Get());
    }
}

void CachedObject::Unload(bool all) {
    Release();
    // Without all, the handed-out copies live on and stay listed, so Recycle still accepts them
    // after the source is gone.
    if (all) {
        for (auto& n : activeCopies)
            if (n) DestroyOwned(n.Get());
        activeCopies.clear();
        RefCount = 0;
    }
    parent = nullptr;
    source.reset();
}

std::string CachedObject::GetSingleMeta() const { return engine::Format("RefCount:{1},  {2}", "", RefCount, _tyName); }

std::string CachedObject::GetMultiMeta() const {
    return engine::Format("Live:{0}, Dead:{1}", activeCopies.size(), unactiveCopies.size());
}

}  // namespace Framework::Asset
