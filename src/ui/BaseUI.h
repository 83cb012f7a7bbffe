#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/Delegate.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ui/TopBarType.h"
#include "ui/UIAnimatioinDetail.h"

enum class UILayer : int { COMMON = 0, TIPS = 1, Transition = 2 };
enum class HideType : int { DESTROY = 0, HIDE = 1 };

// The opener's arguments; each panel class defines their number, order and types.
using UIArgs = std::vector<std::any>;

// Argument i as a T; the fallback when it is missing or of another type. A text argument may also
// come as a const char*.
template <class T>
T UIArg(const UIArgs& args, size_t i, T fallback = {}) {
    if (i >= args.size()) return fallback;
    if (const T* v = std::any_cast<T>(&args[i])) return *v;
    if constexpr (std::is_same_v<T, std::string>)
        if (const char* const* c = std::any_cast<const char*>(&args[i])) return *c ? *c : fallback;
    return fallback;
}

// The T on the node at the path below node; empty when either is missing.
template <class T>
engine::Ref<T> ChildComponent(engine::Node* node, const char* path) {
    engine::Node* child = node ? node->Find(path) : nullptr;
    return engine::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

class BaseUI;

// Plays a panel's open and close animations. The animation controller installs one; without it
// panels open and close at once.
class IPanelAnimator {
public:
    virtual ~IPanelAnimator() = default;
    // Stops a running animation of the panel, then plays the new one and runs onEnd at its end.
    virtual void Play(BaseUI& panel, engine::Action onEnd, bool isEnter) = 0;
    // Stops a running animation without running its end.
    virtual void Stop(BaseUI& panel) = 0;
};

// Base of every panel.
class BaseUI : public engine::Component {
public:
    enum class UIStatus : int { Pause = 0, Active = 1 };

    bool IsPop = false;
    bool Multiple = false;
    bool HasBgMask = true;
    bool CanCloseByBgMask = true;
    UILayer Layer = UILayer::COMMON;
    ::HideType HideType = ::HideType::DESTROY;
    bool IgnoreControlTopBar = false;
    TopBarType m_TopBarType = TopBarType::None;
    UIAnimatioinDetail m_AnimationDetail;
    engine::Ref<engine::ui::Button> CloseButton;
    UIStatus Status = UIStatus::Pause;
    std::string m_TemplateName;
    engine::Ref<engine::Node> m_root;
    engine::Event<> OnCloseLister;
    engine::Event<> OnOpenLister;
    bool _start = false;

    bool IsCloseing() const { return isCloseing_; }
    bool IsActive() const { return Status == UIStatus::Active; }

    virtual void SetData(const UIArgs& /*args*/) {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnPause() {}
    virtual void OnClose() {}
    virtual void OnEscape();
    // A tap on the shared dimmer of a panel that may be closed by it; closes the panel.
    virtual void OnBgMaskClick();
    virtual void internal_PlayAnimation(engine::Action callBack, bool isEnter);

    void Close(bool immediately);

    void internal_Active();
    void internal_Pause();
    void internal_EndOpening();
    void internal_BeginClosing();
    void internal_EndClosing();

    // Where the top-bar mask goes on activation; unset, activation leaves the top bar alone.
    static void SetTopBarControl(std::function<void(TopBarType)> control) { topBarControl_ = std::move(control); }
    // Where Close sends the panel; the panel manager sets it. Unset, Close does nothing.
    static void SetCloseControl(std::function<void(BaseUI*)> control) { closeControl_ = std::move(control); }
    static void SetAnimator(IPanelAnimator* animator) { animator_ = animator; }
    static IPanelAnimator* Animator() { return animator_; }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    friend class UIManager;

    bool isCloseing_ = false;
    // Set when a close begins, cleared once the instance is off the lists: a panel whose close has
    // begun is never reused by ShowUI, even while its close listeners run.
    bool closeBegun_ = false;
    // The completion of a close waiting on the exit animation; Clear runs it at once.
    std::function<void()> pendingClose_;

    static inline std::function<void(TopBarType)> topBarControl_;
    static inline std::function<void(BaseUI*)> closeControl_;
    static inline IPanelAnimator* animator_ = nullptr;
};

namespace panelfields {

// A member of the panel's animation settings as a template field of its own ("m_EnterTime", ...).
template <class M>
engine::FieldOf<BaseUI> animation(std::string name, M UIAnimatioinDetail::*member) {
    using Traits = engine::detail::FieldTraits<M>;
    engine::ComponentField f;
    f.name = std::move(name);
    f.kind = Traits::kKind;
    f.get = [member](const engine::Component& c) {
        return Traits::Get(static_cast<const BaseUI&>(c).m_AnimationDetail.*member);
    };
    f.set = [member](engine::Component& c, const engine::FieldValue& v) {
        Traits::Set(static_cast<BaseUI&>(c).m_AnimationDetail.*member, v);
    };
    return {std::move(f)};
}

// An easing curve as a flat list of keys: time, value, in-slope, out-slope for each; empty is none.
engine::FieldOf<BaseUI> animationCurve(std::string name, std::optional<engine::Curve> UIAnimatioinDetail::*member);

}  // namespace panelfields

// Registers a panel class with the base's template settings and its own fields.
template <class T, class... Cs>
void RegisterPanel(std::string name, engine::FieldOf<Cs>... fields) {
    using engine::field;
    using panelfields::animation;
    using panelfields::animationCurve;
    engine::ComponentRegistry::Register<T>(
        std::move(name), field("Multiple", &BaseUI::Multiple), field("HasBgMask", &BaseUI::HasBgMask),
        field("CanCloseByBgMask", &BaseUI::CanCloseByBgMask), field("Layer", &BaseUI::Layer),
        field("HideType", &BaseUI::HideType), field("IgnoreControlTopBar", &BaseUI::IgnoreControlTopBar),
        field("m_TopBarType", &BaseUI::m_TopBarType), field("CloseButton", &BaseUI::CloseButton),
        animation("m_AnimationType", &UIAnimatioinDetail::m_AnimationType),
        animation("m_BuildInAnimation", &UIAnimatioinDetail::m_BuildInAnimation),
        animation("m_ShowAnimationStyle", &UIAnimatioinDetail::m_ShowAnimationStyle),
        animation("m_HideAnimationStyle", &UIAnimatioinDetail::m_HideAnimationStyle),
        animation("m_EnterTime", &UIAnimatioinDetail::m_EnterTime),
        animation("m_ExitTime", &UIAnimatioinDetail::m_ExitTime),
        animation("m_EaseType", &UIAnimatioinDetail::m_EaseType),
        animation("m_EnterEaseType", &UIAnimatioinDetail::m_EnterEaseType),
        animation("m_ExitEaseType", &UIAnimatioinDetail::m_ExitEaseType),
        animationCurve("m_EnterCurve", &UIAnimatioinDetail::m_EnterCurve),
        animationCurve("m_ExitCurve", &UIAnimatioinDetail::m_ExitCurve), std::move(fields)...);
}
