/*
 * Flies small effects over the board, from a start burst to an arrival callback. Launch starts
 * Logic, which puts the effect on the shared gravityLockers list, moves it, bursts again and calls
 * onReach and onReachRoutine before it leaves the list. Subclasses supply the path, either as a
 * position for each frame or as one awaited MoveToTarget, and may prolong the end through Death.
 * Reset undoes what a flight changed, so that the object can fly again.
 */
#include "pieces/StrikeEffect.h"

#include <algorithm>
#include <cmath>

#include "board/ISlotContent.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "level/MoveAnimator.h"

namespace Vexmor::GameCore {

// ---- StrikeEffect

void StrikeEffect::Reset() {
    // Ends what an interrupted flight may have left behind: running scale sequences, the place on
    // the pending list and bursts under a foreign parent.
    IEffect::Reset();
    isComplete = false;
    magnifySeq.Kill();
    shrinkSeq.Kill();
    LeavePendingList();
    // The bursts went to the parent while the effect played: a pooled effect gets them back, hidden.
    for (const auto& burst : moved_) {
        engine::Node* child = burst.Get();
        if (!child || child->IsDestroying()) continue;
        child->SetParent(GetNode(), false);
        child->SetLocalPosition(engine::Vec3::Zero());
        child->SetActive(false);
    }
    moved_.clear();
}

void StrikeEffect::OnKill() {
    LeavePendingList();
    IEffect::OnKill();
}

// Logic, Reset and OnKill all call this, since a flight can end early; erasing an absent entry
// does nothing.
void StrikeEffect::LeavePendingList() {
    std::erase(ISlotContent::gravityLockers, static_cast<ILiveContent*>(this));
}

void StrikeEffect::Launch() {
    StartRoutine(Logic());
}

void StrikeEffect::Burst(const std::string& name) {
    if (sound) sound->Play(name);
    if (animator) animator->Play(name);
    engine::Node* self = GetNode();
    if (engine::Node* child = self->FindChild(name)) {
        // Under the parent, the burst no longer follows the effect's movement and scaling. moved_
        // remembers it for Reset.
        child->SetParent(self->Parent(), true);
        child->SetActive(true);
        moved_.emplace_back(child);
    }
}

engine::Routine StrikeEffect::Logic() {
    engine::Node* self = GetNode();
    if (gravityLocker && !ISlotContent::IsGravityLocked(this)) ISlotContent::gravityLockers.push_back(this);
    Burst("OnAwake");

    magnifySeq.Kill();
    self->SetLocalScale(engine::Vec3::One());
    magnifySeq = engine::Sequence::Create();
    // The growth takes 0.23 s, but the flight starts after 0.1 s, so it still grows on its way.
    magnifySeq.Append(engine::TweenScale(*self, 1.2f, 0.15f)).Append(engine::TweenScale(*self, 1.5f, 0.08f));

    co_yield engine::WaitSeconds{0.1f};
    startPosition = self->Position();

    if (isUseSelfEffect) {
        for (;;) {
            // A moving target is followed; if it goes away, the flight ends at its last known
            // position.
            if (engine::Node* followed = target.Get()) targetPosition = followed->Position();
            const engine::Vec3 next = GetNewPosition(targetPosition);
            self->SetPosition(next);
            // The exact comparison requires GetNewPosition to return the target itself at the end,
            // not a point close to it.
            if (next == targetPosition) break;
            self->SetPosition(next + engine::Vec3{0, static_cast<float>(engine::Time::DeltaTime()), 0});
            co_yield engine::WaitFrame{};
        }
    } else {
        co_yield MoveToTarget(targetPosition);
    }

    Burst("OnDeath");
    shrinkSeq.Kill();
    shrinkSeq = engine::Sequence::Create();
    shrinkSeq.Append(engine::TweenScale(*self, 1.2f, 0.1f)).Append(engine::TweenScale(*self, 1.0f, 0.08f));
    co_yield engine::WaitSeconds{0.1f};

    onReach.Invoke();
    // The effect is still on the pending list here, so whatever the creator does on arrival is
    // also waited for.
    if (onReachRoutine) co_yield onReachRoutine();

    // Leaving before Death keeps a fading trail or a running clip from holding up the board.
    LeavePendingList();
    co_yield Death();
    while (animator && animator->IsPlaying()) co_yield engine::WaitFrame{};
    isComplete = true;
}

engine::Routine StrikeEffect::Death() {
    co_return;
}

engine::Routine StrikeEffect::MoveToTarget(engine::Vec3 to) {
    // The animator returns the length of the flight it started, which is then waited out.
    const float time = MoveAnimator::PlayBoardCollectionEffect(GetNode(), startPosition, to);
    co_yield engine::WaitSeconds{time};
}

// ---- NodeEffect

void NodeEffect::Initialize() {
    StrikeEffect::Initialize();
    trail = GetNode()->GetComponentInChildren<engine::TrailRenderer>(true);
    // Drawn anew here because Reset leaves _speed at 0, and with that `time` would not run down.
    _speed = speed.Random();
    offset = engine::RotateZ(engine::Vec3{1, 0, 0}, offsetAngle.Random()) * offsetDistace.Random();
}

void NodeEffect::Reset() {
    StrikeEffect::Reset();
    time = 1;
    _speed = 0;
}

engine::Vec3 NodeEffect::GetNewPosition(engine::Vec3 to) {
    time = std::max(0.0f, time - static_cast<float>(engine::Time::DeltaTime()) * _speed);
    // The sideways bow is offset * time * (1 - time), so it vanishes at both ends. From (0, 0) to
    // (4, 0) with offset (0, 2), time 0.5 gives a = (4, 1) and the position (2, 0.5).
    const engine::Vec3 a = to + offset * time;
    const engine::Vec3 b = startPosition;
    return a + (b - a) * time;
}

engine::Routine NodeEffect::Death() {
    if (engine::TrailRenderer* fading = trail.Get()) co_yield engine::WaitSeconds{fading->time};
}

// ---- CollectionEffect

void CollectionEffect::SetIcon(const engine::Sprite* sprite) {
    if (!Icon)
        if (engine::Node* head = GetNode()->FindChild("Head")) Icon = head->GetComponent<engine::ui::Image>();
    if (!sprite) return;
    // The sprite is not owned; OnKill drops the pointer.
    icon = sprite;
    if (engine::ui::Image* image = Icon.Get()) image->SetSpritePath(sprite->Name());
}

void CollectionEffect::OnKill() {
    icon = nullptr;
    if (engine::ui::Image* image = Icon.Get()) image->SetSprite(nullptr);
    NodeEffect::OnKill();
}

// Used when isUseSelfEffect is false. The wait at the end must match the length of the path tween.
engine::Routine CollectionEffectCanTower::MoveToTarget(engine::Vec3 to) {
    engine::Node* self = GetNode();
    if (engine::ui::Image* image = Icon.Get()) {
        engine::Node* iconNode = image->GetNode();
        iconNode->SetLocalScale({0.4f, 0.4f, 1});
        engine::TweenScale(*iconNode, engine::Vec3{0.9f, 0.9f, 0.9f}, 0.5f).Easing(engine::Ease::InCubic);
    }
    const engine::Vec3 from = self->Position();
    const engine::Vec3 top{from.x + static_cast<float>(engine::Random::Range(-1, 1)),
                           from.y + engine::Random::Range(0.5f, 1.0f), from.z};
    engine::PathOptions options;
    options.resolution = 10;
    engine::TweenPath(*self, {from, top, to}, 1.0f, options).Easing(engine::Ease::InCubic);
    co_yield engine::WaitSeconds{1.0f};
}

void CommonCollectionEffect::Initialize() {
    CollectionEffect::Initialize();
    // Makes Logic take the MoveToTarget branch instead of the bowed path of NodeEffect.
    isUseSelfEffect = false;
}

}  // namespace Vexmor::GameCore
