/*
 * Plays a skeleton animation once on track 0 and runs the caller's action when it completes.
 * PlayTransition gets the skeleton from LoadSkeleton, which caches it by path, and files the
 * play's data in SkeletonDataDic under its track entry. The Complete event leads to
 * SkeletonAniComplete, which takes that data out again, runs the callback and hides the node if
 * asked.
 */
#include "ui/TransitionManager.h"

#include <exception>

#include "assets/Res.h"
#include "engine/Log.h"
#include "engine/Node.h"

using Framework::Asset::Res;

engine::Skeleton* TransitionManager::LoadSkeleton(const std::string& path) {
    // A cached reference that has gone empty counts as a miss: the template is loaded again and
    // the entry overwritten.
    if (auto it = SkeletonAniDic.find(path); it != SkeletonAniDic.end() && it->second) return it->second.Get();
    auto* node = Res::LoadResource<engine::Node>(path, true);
    if (!node) return nullptr;
    node->SetParent(m_Parent ? m_Parent.Get() : GetNode(), true);
    node->SetLocalScale(engine::Vec3::One());
    node->SetLocalPosition(engine::Vec3::Zero());
    auto* skeleton = node->GetComponentInChildren<engine::Skeleton>(true);
    if (skeleton) SkeletonAniDic[path] = engine::Ref<engine::Skeleton>(skeleton);
    return skeleton;
}

std::shared_ptr<engine::TrackEntry> TransitionManager::PlayTransition(const std::string& templateName,
                                                                      const std::string& aniName,
                                                                      engine::Action callback, bool isAutoHide,
                                                                      const std::string& skiName) {
    const std::string path = kTransitionFolder + templateName;
    engine::Skeleton* skeleton = LoadSkeleton(path);
    if (!skeleton) return nullptr;
    // The skin is applied by initializing the skeleton again, which has to happen before State()
    // is read and the animation is set on it.
    if (!skiName.empty() && skiName != skeleton->initialSkinName) {
        skeleton->initialSkinName = skiName;
        skeleton->Initialize(true);
    }
    skeleton->GetNode()->SetActive(true);
    auto* state = skeleton->State();
    if (!state) {
        engine::Log::Error("Transition without animations: " + path);
        return nullptr;
    }
    std::shared_ptr<engine::TrackEntry> entry;
    try {
        entry = state->SetAnimation(0, aniName, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Transition ") + path + ": " + e.what());
        return nullptr;
    }
    state->Complete.AddListener(engine::Bind(this, &TransitionManager::SkeletonAniComplete));
    // The key is a raw pointer; the shared pointer in the record keeps the entry alive, so its
    // address cannot be reused while the record exists.
    SkeletonDataDic[entry.get()] =
        TransitionSpinData{entry, aniName, std::move(callback), engine::Ref<engine::Skeleton>(skeleton), isAutoHide};
    return entry;
}

void TransitionManager::SkeletonAniComplete(engine::TrackEntry* trackEntry) {
    auto it = SkeletonDataDic.find(trackEntry);
    if (it == SkeletonDataDic.end()) return;
    // Taken out before the callback runs, so this data stays valid if the callback changes the
    // map.
    TransitionSpinData data = std::move(it->second);
    SkeletonDataDic.erase(it);
    if (trackEntry->animationName == data.m_AniName && data.m_Callback) data.m_Callback();
    // Resolved only after the callback, which may have destroyed the skeleton.
    if (auto* skeleton = data.m_Skeleton.Get()) {
        if (auto* state = skeleton->State())
            state->Complete.RemoveListener(engine::Bind(this, &TransitionManager::SkeletonAniComplete));
        if (data.m_AutoHide) skeleton->GetNode()->SetActive(false);
    }
}
