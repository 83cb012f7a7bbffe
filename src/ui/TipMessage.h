#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/Label.h"

// A floating tip: a label that rises and is then taken away by whoever showed it.
class TipMessage : public engine::Component {
public:
    engine::Ref<engine::ui::Label> textMessage;
    engine::Tween tweener;

    virtual void setTip(const std::string& tips);
    // Rises 150 units in 1.8 s and then runs the callback; an earlier rise is not stopped.
    virtual void StartAnim(engine::Action callback);
    // Back to the origin; a running rise stops without its callback.
    virtual void Reset();

protected:
    void OnCreate() override;
    engine::Tween Rise(float height, float seconds, engine::Action callback);
};

// The shorter tip: 70 units in 0.8 s, stopping a running rise first.
class UnlockTipMessage final : public TipMessage {
public:
    void StartAnim(engine::Action callback) override;
};
