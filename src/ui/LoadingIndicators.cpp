/*
 * Provides the visuals shown while the player waits: a spinner, a caption by language, a tip that
 * scales in and out, a counted busy cover and a panel with a fading picture. LoadingTip finds its
 * nodes lazily through Init and leaves the motion to tweens that hold references, as the nodes may
 * go before the tween ends. The busy cover is static state shared by all callers, who pair AddRef
 * with ReleaseRef. RegisterLoadingComponents enters the types in the registry under their names.
 */
#include "ui/LoadingIndicators.h"

#include <exception>
#include <random>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/NodeTweens.h"
#include "ui/LanguageTool.h"

void TurningCircleComp::OnUpdate() {
    engine::Node* node = GetNode();
    engine::Vec3 e = node->LocalEulerAngles();
    // The step is per frame and not scaled by time: a full turn takes 72 frames, which is 1.2 s at
    // 60 frames per second.
    node->SetLocalEulerAngles({e.x, e.y, e.z - 5});
}

void LoadingComponent::OnCreate() {
    text_cn = engine::Ref<engine::Node>(GetNode()->Find("Text_CN"));
    text_en = engine::Ref<engine::Node>(GetNode()->Find("Text_EN"));
}

// Uses the nodes looked up in OnCreate; a caption that was not found is skipped. The language is
// read once here, so a later change does not switch the captions.
void LoadingComponent::OnBegin() {
    const bool chinese = LanguageTool::GetLangType() == LanguageTool::LangType::CHN;
    if (text_cn) text_cn->SetActive(chinese);
    if (text_en) text_en->SetActive(!chinese);
}

// Fills only the references that are still empty, so it can be called repeatedly and keeps those
// already set, such as a registered skeletonView.
void LoadingTip::Init() {
    engine::Node* node = GetNode();
    if (!loadingTrans) loadingTrans = engine::Ref<engine::Node>(node->Find("Loading"));
    if (!loading) {
        if (auto* n = node->Find("Loading/LoadingImage")) loading = engine::Ref<engine::ui::Image>(n->GetComponent<engine::ui::Image>());
    }
    if (!loadingTextTrans) {
        loadingTextTrans = engine::Ref<engine::Node>(node->Find("LoadingText"));
        // Hidden only when first found; a repeated Init therefore does not hide a caption that is
        // being shown.
        if (loadingTextTrans) loadingTextTrans->SetActive(false);
    }
    // The skeleton view is not below this node but under a "Container" beside it, hence the way
    // through the parent.
    if (!skeletonView && node->Parent()) {
        if (auto* n = node->Parent()->Find("Container/SkeletonView_WinCur"))
            skeletonView = engine::Ref<engine::Skeleton>(n->GetComponent<engine::Skeleton>());
    }
}

void LoadingTip::SetRandomSprite() {
    if (loadingImage.empty()) return;
    // Both bounds are inclusive, hence the - 1. With an empty list the unsigned size would wrap to
    // a huge number, which the return above prevents.
    std::uniform_int_distribution<size_t> pick(0, loadingImage.size() - 1);
    const std::string& path = loadingImage[pick(engine::Engine::Current().Rng())];
    if (path.empty() || !loading) return;
    loading->SetSpritePath(path);
    // The size is taken from the sprite, so it is set only when the path gave one.
    if (loading->GetSprite()) loading->SetNativeSize();
}

void LoadingTip::ShowLoading(bool isShow) {
    if (isShow) {
        Init();
        SetRandomSprite();
        if (auto* t = loadingTrans.Get()) {
            // Scaled to zero before it is activated, so the picture does not appear at its old
            // size before growing.
            t->SetLocalScale(engine::Vec3::Zero());
            t->SetActive(true);
            engine::Ref<engine::Node> ref(t);
            engine::TweenScale(*t, 1.f, 0.5f).OnComplete([ref] {
                if (ref) ref->SetLocalScale(engine::Vec3::One());
            });
        }
    }
    if (loadingTextTrans) loadingTextTrans->SetActive(true);
}

void LoadingTip::HideLoading() {
    Init();
    if (auto* t = loadingTrans.Get()) {
        engine::Ref<engine::Node> ref(t);
        // The picture stays active until it has shrunk for half a second, and only then is
        // switched off; the caption below goes at once.
        engine::TweenScale(*t, 0.f, 0.5f).OnComplete([ref] {
            if (!ref) return;
            ref->SetLocalScale(engine::Vec3::Zero());
            ref->SetActive(false);
        });
    }
    if (loadingTextTrans) loadingTextTrans->SetActive(false);
}

void LoadingTip::PlayAnim(const std::string& AnimName) {
    try {
        // A last try to find the view, for a tip whose skeleton appeared after the earlier Init.
        if (!skeletonView) {
            Init();
            if (!skeletonView) engine::Log::Warning("LoadingTip: no skeleton view");
        }
        engine::Log::Info("LoadingTip play Anim: " + AnimName);
        engine::Skeleton& view = *skeletonView;  // a missing view throws here
        auto* state = view.State();
        if (!state) {
            engine::Log::Warning("LoadingTip: the skeleton view has no animation state");
            return;
        }
        state->SetAnimation(0, AnimName, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("LoadingTip Exception ::") + e.what());
        engine::Log::Error("LoadingTip Exception ::>>>" + AnimName);
        // A failure hides the whole parent, not just this tip, so no half-working animation stays
        // on screen. The exception ends here, and the caller does not learn of it.
        if (auto* parent = GetNode()->Parent()) parent->SetActive(false);
    }
}

namespace {
// The busy cover's count starts at 0 with each run.
[[maybe_unused]] const bool kResetRegistered = [] {
    // Static members outlive a run of the engine, so the count and the node references of the last
    // run are cleared together.
    engine::Engine::AddResetHook([] {
        LoadingTipManager::refCount = 0;
        LoadingTipManager::busyPanel.Reset();
        LoadingTipManager::busyPanelHome.Reset();
    });
    return true;
}();
}  // namespace

// Call this before the first AddRef: without a panel, requests are counted but nothing is shown.
void LoadingTipManager::Initialize(engine::Node* panel, engine::Node* /*busyHome*/) {
    busyPanel = engine::Ref<engine::Node>(panel);
    if (panel) panel->SetActive(false);
}

void LoadingTipManager::AddRef() {
    ++refCount;
    auto* panel = busyPanel.Get();
    // Acts only when the cover goes from hidden to shown; that is also when it is moved last among
    // its siblings. Further requests just raise the count.
    if (panel && !panel->ActiveSelf()) {
        panel->SetActive(true);
        panel->SetAsLastSibling();
    }
}

void LoadingTipManager::ReleaseRef() {
    // An extra release stops at 0 instead of going negative, which would swallow the next request.
    // After two AddRef calls, one release leaves 1 and the cover stays.
    if (refCount > 0) --refCount;
    auto* panel = busyPanel.Get();
    if (refCount == 0 && panel && panel->ActiveSelf()) panel->SetActive(false);
}

void UILoading::SetProgressValue(float /*value*/) {}

// Back to opaque black, the state from which a fade can reveal what lies behind.
void UILoading::Reset() {
    if (FadeImg) FadeImg->SetColor({0, 0, 0, 1});
}

// Moves the picture's alpha from its present value to endValue: after Reset, an endValue of 0 goes
// from 1 to 0. Without a picture the callback runs at once, so a caller waiting for it still goes
// on.
void UILoading::FadeIn(float duraiton, float endValue, engine::Action callback) {
    auto* image = FadeImg.Get();
    if (!image) {
        if (callback) callback();
        return;
    }
    engine::Ref<engine::ui::Image> ref(image);
    engine::Tween::Value<float>([ref] { return ref ? ref->GetColor().a : 0.f; },
                                [ref](const float& a) {
                                    if (!ref) return;
                                    // Reads the colour anew at each step and replaces only the
                                    // alpha, so a tint changed during the fade is kept.
                                    auto c = ref->GetColor();
                                    c.a = a;
                                    ref->SetColor(c);
                                },
                                endValue, duraiton)
        .Target(image)
        .Easing(engine::Ease::InCirc)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

void UILoading::FadeOut(float /*duraiton*/, float /*endValue*/, engine::Action /*callback*/) {}

// The names are plain strings and do not follow when a type or member is renamed in C++.
void RegisterLoadingComponents() {
    using engine::field;
    engine::ComponentRegistry::Register<TurningCircleComp>("TurningCircleComp");
    engine::ComponentRegistry::Register<LoadingComponent>("LoadingComponent");
    engine::ComponentRegistry::Register<LoadingTip>(
        "LoadingTip", field("imageLogo", &LoadingTip::imageLogo), field("skeletonView", &LoadingTip::skeletonView),
        engine::assetPath("loadingImage", &LoadingTip::loadingImage));
    RegisterPanel<UILoading>("UILoading", field("ProgressBar", &UILoading::ProgressBar),
                             field("FadeImg", &UILoading::FadeImg));
    RegisterPanel<CommonDialogPanel>("CommonDialogPanel");
    RegisterPanel<GameWaitingPanel>("GameWaitingPanel");
    RegisterPanel<UIEmptyPanel>("UIEmptyPanel");
    RegisterPanel<UITest>("UITest");
    RegisterPanel<StackBaseUI>("StackBaseUI", field("stopPop", &StackBaseUI::stopPop));
}
