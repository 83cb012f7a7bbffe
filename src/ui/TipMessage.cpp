/*
 * Moves a tip upward with a tween and runs a callback when it arrives. Both tip classes share Rise
 * and differ in height, duration and whether a running tween is stopped first.
 */
#include "ui/TipMessage.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"

void TipMessage::OnCreate() {
    textMessage = engine::Ref<engine::ui::Label>(GetNode()->GetComponentInChildren<engine::ui::Label>(true));
}

void TipMessage::setTip(const std::string& tips) {
    if (textMessage) textMessage->SetText(tips);
}

// The height is added to the present local y: from 20, a height of 150 ends at 170.
engine::Tween TipMessage::Rise(float height, float seconds, engine::Action callback) {
    engine::Node* node = GetNode();
    return engine::TweenLocalMoveY(*node, node->LocalPosition().y + height, seconds)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void TipMessage::StartAnim(engine::Action callback) { tweener = Rise(150, 1.8f, std::move(callback)); }

void TipMessage::Reset() {
    GetNode()->SetLocalPosition(engine::Vec3::Zero());
    if (tweener.IsActive()) tweener.Kill(false);
    tweener = {};
}

void UnlockTipMessage::StartAnim(engine::Action callback) {
    if (tweener.IsActive()) tweener.Kill(false);
    tweener = Rise(70, 0.8f, std::move(callback));
}
