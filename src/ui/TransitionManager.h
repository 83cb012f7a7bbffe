#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Singletons.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/anim/Skeleton.h"

// One transition that is playing.
struct TransitionSpinData {
    std::shared_ptr<engine::TrackEntry> m_TrackEntry;
    std::string m_AniName;
    engine::Action m_Callback;
    engine::Ref<engine::Skeleton> m_Skeleton;
    bool m_AutoHide = false;
};

// Plays skeletal-animation transitions from the templates of one folder, keeping each loaded skeleton
// for the next play of its template.
class TransitionManager final : public S_Singleton<TransitionManager> {
public:
    // The folder of the transition templates.
    static inline const std::string kTransitionFolder = "Prefab/Transition/";

    std::map<const engine::TrackEntry*, TransitionSpinData> SkeletonDataDic;
    std::map<std::string, engine::Ref<engine::Skeleton>> SkeletonAniDic;
    engine::Ref<engine::Node> m_Parent;

    // Null when the template does not load or carries no skeleton.
    std::shared_ptr<engine::TrackEntry> PlayTransition(const std::string& templateName, const std::string& aniName,
                                                       engine::Action callback, bool isAutoHide,
                                                       const std::string& skiName = {});
    void SkeletonAniComplete(engine::TrackEntry* trackEntry);

private:
    engine::Skeleton* LoadSkeleton(const std::string& path);
};
