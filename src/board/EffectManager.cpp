/*
 * Loads effect objects, puts them on a render layer and ends them on a timer. For a positive time,
 * ShowFightOnceEffect hands the object to an EffectContet on that same object, which plays the
 * particles, waits, and then lets EffectComplete stop them, run the callback and perhaps recycle
 * the object. Without a positive time no particles are started here and no timer is set.
 */
#include "board/EffectManager.h"

#include <exception>
#include <utility>

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "core/ObjectCommon.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"

namespace Vexmor::GameCore {

namespace {
// Turns a loading exception into a logged error and null, so callers have only null to test for.
engine::Node* Load(const std::string& path, bool cache) {
    try {
        return Framework::Asset::Res::LoadResource<engine::Node>(EffectManager::EffectPath(path), cache);
    } catch (const std::exception& e) {
        DebugUtil::LogError("EffectManager: {0}", e.what());
        return nullptr;
    }
}

// The object's own system counts only while its node is active in the hierarchy; otherwise the
// search goes on below it. Null in gives null out, which makes play and stop do nothing.
engine::ParticleSystem* FirstParticles(engine::Node* obj) {
    if (!obj) return nullptr;
    if (auto* own = obj->GetComponent<engine::ParticleSystem>(); own && own->GetNode()->ActiveInHierarchy())
        return own;
    return obj->GetComponentInChildren<engine::ParticleSystem>(false);
}
}  // namespace

void ParticleUtil::PlayParticle(engine::Node* obj) {
    if (auto* particles = FirstParticles(obj)) particles->Play();
}

void ParticleUtil::StopParticle(engine::Node* obj) {
    if (auto* particles = FirstParticles(obj)) particles->Stop();
}

void EffectContet::ShowEffect(engine::Node* effect, float time, bool autoDestroy,
                              std::function<void(engine::Node*)> onEnd) {
    ParticleUtil::PlayParticle(effect);
    go = effect;
    fun = std::move(onEnd);
    isAutoDestroy = autoDestroy;
    // The same component serves repeated shows; an old wait left running would end the new effect
    // too early.
    if (timer_.Valid() && !timer_.Done()) StopRoutine(timer_);
    timer_ = {};
    if (CanHostRoutines())
        timer_ = StartRoutine(CompleteAfter(time));
    else
        DebugUtil::LogError("EffectContet: {0} is not active, its time is not kept", GetNode()->Name());
}

engine::Routine EffectContet::CompleteAfter(float time) {
    co_yield engine::WaitSeconds{time};
    // Cleared first, so that a callback calling ShowEffect again does not try to stop the routine
    // it is running in.
    timer_ = {};
    EffectComplete();
}

void EffectContet::EffectComplete() {
    engine::Node* effect = go.Get();
    ParticleUtil::StopParticle(effect);
    if (fun) {
        // Moved out before the call, so the callback may store a new fun and a second
        // EffectComplete cannot run the old one again.
        auto callback = std::exchange(fun, nullptr);
        callback(effect);
    }
    if (isAutoDestroy && effect) Framework::Asset::Res::Recycle(effect);
}

EffectManager& EffectManager::Instance() {
    static EffectManager instance;
    return instance;
}

std::string EffectManager::EffectPath(const std::string& templateName) {
    if (templateName.empty() || templateName.find('/') != std::string::npos) return templateName;
    return kEffectFolder + templateName;
}

engine::Node* EffectManager::ShowFightOnceEffect(const std::string& templateName, float time,
                                                 const std::string&, bool isAutoDestroy,
                                                 std::function<void(engine::Node*)> fun, int layer,
                                                 bool cache) {
    engine::Node* effect = Load(templateName, cache);
    if (!effect) {
        DebugUtil::LogError("Can't find prafab:" + templateName);
        return nullptr;
    }
    SetLayer(effect, layer == -1 ? kFightEffectLayer : layer);
    if (time <= 0) return effect;
    auto* timer = effect->GetComponent<EffectContet>();
    if (!timer) timer = effect->AddComponent<EffectContet>();
    timer->ShowEffect(effect, time, isAutoDestroy, std::move(fun));
    return effect;
}

engine::Node* EffectManager::ShowFightOnceEffect(const std::string& path, float time, bool autoRemove,
                                                 int layer, bool cache, std::function<void()> onEnd) {
    std::function<void(engine::Node*)> fun;
    // An empty onEnd stays an empty fun, which EffectComplete skips; a wrapper around it would
    // throw when called.
    if (onEnd) fun = [onEnd = std::move(onEnd)](engine::Node*) { onEnd(); };
    return ShowFightOnceEffect(path, time, std::string(), autoRemove, std::move(fun), layer, cache);
}

engine::Node* EffectManager::GetFightEffect(const std::string& path, bool cache) {
    return Load(path, cache);
}

void EffectManager::SetLayer(engine::Node* obj, int layer) {
    ObjectCommon::SetObjectAndChildrenLayer(obj, layer);
}

}  // namespace Vexmor::GameCore
