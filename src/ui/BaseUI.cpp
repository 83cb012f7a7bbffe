/*
 * Carries a panel through its life: creation, activation, opening, pausing and closing. Close only
 * passes the panel to the installed control, and the internal_ methods record each stage and fire
 * its listeners. The end turns animation curves into flat float lists and back for the template
 * fields.
 */
#include "ui/BaseUI.h"

void BaseUI::OnEscape() { Close(false); }

void BaseUI::OnBgMaskClick() { Close(false); }

// Without a root node or an animator the callback runs at once, so opening and closing still
// complete.
void BaseUI::internal_PlayAnimation(engine::Action callBack, bool isEnter) {
    if (m_root && animator_) {
        animator_->Play(*this, std::move(callBack), isEnter);
        return;
    }
    if (callBack) callBack();
}

void BaseUI::Close(bool /*immediately*/) {
    // Always with the exit animation.
    if (closeControl_) closeControl_(this);
}

void BaseUI::internal_Active() {
    Status = UIStatus::Active;
    if (!IgnoreControlTopBar && topBarControl_) topBarControl_(m_TopBarType);
    // Skipped until OnBegin has run OnStart itself, so the first start doesn't happen twice; later
    // activations call it again.
    if (_start) OnStart();
}

void BaseUI::internal_Pause() { Status = UIStatus::Pause; }

void BaseUI::internal_EndOpening() {
    // Moved out first: a listener may set a new one for the next opening.
    auto listeners = std::exchange(OnOpenLister, {});
    listeners.Invoke();
}

void BaseUI::internal_BeginClosing() {
    isCloseing_ = true;
    closeBegun_ = true;
}

void BaseUI::internal_EndClosing() {
    // Lowered before the listeners run, so they see IsCloseing as false, while closeBegun_ stays
    // set.
    isCloseing_ = false;
    auto listeners = std::exchange(OnCloseLister, {});
    listeners.Invoke();
}

void BaseUI::OnCreate() {
    m_root = engine::Ref<engine::Node>(GetNode()->FindChild("root"));
    OnAwake();
}

void BaseUI::OnBegin() {
    OnStart();
    _start = true;
}

engine::FieldOf<BaseUI> panelfields::animationCurve(std::string name,
                                                   std::optional<engine::Curve> UIAnimatioinDetail::*member) {
    engine::ComponentField f;
    f.name = std::move(name);
    f.kind = engine::FieldKind::FloatList;
    f.get = [member](const engine::Component& c) {
        std::vector<float> flat;
        if (const auto& curve = static_cast<const BaseUI&>(c).m_AnimationDetail.*member)
            for (const auto& k : curve->Keys()) flat.insert(flat.end(), {k.time, k.value, k.inTangent, k.outTangent});
        return engine::FieldValue(std::in_place_type<std::vector<float>>, std::move(flat));
    };
    f.set = [member](engine::Component& c, const engine::FieldValue& v) {
        auto& slot = static_cast<BaseUI&>(c).m_AnimationDetail.*member;
        const auto* flat = std::get_if<std::vector<float>>(&v);
        // Fewer than four floats can't form a key, so the curve is cleared.
        if (!flat || flat->size() < 4) {
            slot.reset();
            return;
        }
        std::vector<engine::CurveKey> keys;
        // Takes four floats per key and ignores an incomplete tail: nine floats give two keys and
        // the ninth is dropped.
        for (size_t i = 0; i + 3 < flat->size(); i += 4)
            keys.push_back({(*flat)[i], (*flat)[i + 1], (*flat)[i + 2], (*flat)[i + 3]});
        slot = engine::Curve(std::move(keys));
    };
    return {std::move(f)};
}
