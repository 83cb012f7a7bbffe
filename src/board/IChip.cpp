#include "board/IChip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "assets/Res.h"
#include "board/BoardSession.h"
#include "board/EffectManager.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "core/DebugUtil.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "board/MissingRow.h"
#include "tables/TableEffectAndSound.h"

namespace Vexmor::GameCore {

namespace {

float SquaredLength(engine::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// Moves v towards zero by at most step.
engine::Vec3 TowardsZero(engine::Vec3 v, float step) {
    float length = std::sqrt(SquaredLength(v));
    if (length <= step || length == 0) return engine::Vec3::Zero();
    return v - v * (step / length);
}

// Keeps a resting chip's fall routine asleep while its last gravity check still holds and nothing
// moved the chip off its cell centre or asked it for a fresh check. It lets go at the point in the
// routine order where the chip would have been resumed, so the chip sees the same board either way.
class RestWait final : public engine::WaitCondition {
public:
    RestWait(const IChip& chip, const engine::Node& node) : chip_(chip), node_(node) {}

    void Hold(const Slot* at, uint64_t changes, uint64_t stamp) {
        at_ = at;
        changes_ = changes;
        stamp_ = stamp;
        stampSource_ = Slot::stampSource;
    }

    bool KeepWaiting() override {
        if (Slot::changes != changes_ || chip_.prepareFalling) return false;
        if (node_.LocalPosition() != engine::Vec3::Zero()) return false;
        const Slot* at = chip_.slot.Get();
        if (at != at_) return false;
        if (Slot::stampSource != stampSource_) {
            // Some cell changed: only this cell and its falling targets matter.
            if (at->GravityStamp() != stamp_) return false;
            stampSource_ = Slot::stampSource;
        }
        return !chip_.destroying();
    }

private:
    const IChip& chip_;
    const engine::Node& node_;
    const Slot* at_ = nullptr;
    uint64_t changes_ = 0, stamp_ = 0, stampSource_ = 0;
};

}  // namespace

void IChip::Reset() {
    ISlotContent::Reset();
    prepareFalling = false;
    falling = false;
    toLand = false;
    isHasBombChainEffect = false;
    velocity = 0;
    bombChainEffect = nullptr;
}

void IChip::Initialize() {
    ISlotContent::Initialize();
    _iconTransform = GetNode()->FindChild("Icon");
    StartRoutine(ChipPhysics());
}

void IChip::OnLand(float landingVelocity) {
    if (engine::Node* icon = _iconTransform.Get()) icon->SetLocalEulerAngles(engine::Vec3::Zero());
    if (landingVelocity < kSoftLanding || !animator) return;
    animator->Play(landingVelocity < kHardLanding ? "Landing" : "Landing2");
}

void IChip::RefreshChainLayer() {
    engine::Node* effect = bombChainEffect.Get();
    Slot* at = slot.Get();
    if (!isHasBombChainEffect || !effect || !at) return;
    for (auto* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->sortingOrder = at->y() * 10 + 20;
}

void IChip::AddBombChainEffect() {
    ClearBombChainEffect();
    auto row = Framework::Tables::TableEffectAndSound::Get(kBombChainEffectRow);
    if (!row || !row->effectName) {
        WarnMissingRow("Table/EffectAndSound", kBombChainEffectRow, "no bomb chain effect is shown");
        return;
    }
    engine::Node* effect = EffectManager::GetFightEffect(*row->effectName, false);
    if (!effect) {
        DebugUtil::LogError("Can't find prafab:" + *row->effectName);
        return;
    }
    effect->SetParent(GetNode(), false);
    effect->SetLocalPosition(engine::Vec3::Zero());
    effect->SetLocalScale(engine::Vec3::One());
    bombChainEffect = effect;
    isHasBombChainEffect = true;
    RefreshChainLayer();
}

void IChip::Flashing() {
    if (animator) animator->Play("Flashing");
}

void IChip::StopFlashing() {
    if (animator) animator->Complete("Flashing");
}

void IChip::ParentRemove() {
    if (Slot* s = slot.Get()) s->setChip(nullptr);
}

void IChip::ClearBombChainEffect() {
    if (!isHasBombChainEffect) return;
    if (engine::Node* effect = bombChainEffect.Get()) Framework::Asset::Res::Recycle(effect);
    bombChainEffect = nullptr;
    isHasBombChainEffect = false;
}

engine::Vec3 IChip::offset() const { return GetNode()->LocalPosition(); }

bool IChip::CanMove() const {
    const BoardSession* session = BoardSession::current;
    if (!session || !session->isPlaying() || !session->beginGravity()) return false;
    if (session->shuffling() || session->combinating()) return false;
    return !otherMoving && !ISlotContent::destroying();
}

engine::Routine IChip::ChipPhysics() {
    // The first check comes a frame after the chip is made, once it has been put in its slot.
    co_yield engine::WaitFrame{};
    engine::Node* node = GetNode();
    const bool ingredient = isIngredient();
    // The cell and board state of the last gravity check that found nothing to do.
    const Slot* restSlot = nullptr;
    uint64_t restChanges = 0, restStamp = 0;
    std::shared_ptr<RestWait> rest;
    // While the chip may not move, all a frame does is answer a request for a fresh check.
    std::shared_ptr<engine::WaitCondition> held;
    for (;;) {
        prepareFalling = false;
        if (!CanMove()) {
            if (!held) held = std::make_shared<engine::WaitWhile>([this] { return !prepareFalling && !CanMove(); });
            co_yield held;
            continue;
        }
        IDestroyable* destroyableSelf = destroyable();
        if (destroyableSelf && destroying()) co_return;
        if (!slot) {
            if (!(destroyableSelf && destroying())) Kill();
            co_return;
        }
        Slot* at = slot.Get();
        bool moved = false;
        if (at != restSlot || Slot::changes != restChanges || at->GravityStamp() != restStamp) {
            const uint64_t before = Slot::changes, stampBefore = at->GravityStamp();
            moved = Slot::GravityReaction2(at);
            // Nothing the check reads changed during it, so it gives the same answer until something does.
            const bool settled = !moved && stampBefore != 0 && Slot::changes == before &&
                                 at->GravityStamp() == stampBefore && !bigSize();
            restSlot = settled ? at : nullptr;
            restChanges = before;
            restStamp = stampBefore;
        }
        if (!moved && node->LocalPosition() == engine::Vec3::Zero()) {
            // An ingredient at rest reports a landing every such frame.
            if (ingredient) {
                OnLand(0);
            } else if (restSlot) {
                // The check is settled: sleep until something it reads changes.
                if (!rest) rest = std::make_shared<RestWait>(*this, *node);
                rest->Hold(restSlot, restChanges, restStamp);
                co_yield std::shared_ptr<engine::WaitCondition>(rest);
                continue;
            }
            co_yield engine::WaitFrame{};
            continue;
        }
        restSlot = nullptr;
        prepareFalling = true;
        bool yielded = false;
        while (node->LocalPosition() != engine::Vec3::Zero()) {
            falling = true;
            if (destroyableSelf && destroying()) break;
            const Project* project = Project::main();
            float start = project ? project->chip_start_velosity : 4.5f;
            float acceleration = project ? project->chip_acceleration : 32.0f;
            float limit = project ? project->chip_max_velocity : 27.0f;
            auto dt = static_cast<float>(engine::Time::DeltaTime());
            if (velocity == 0) velocity = start;
            velocity = std::min(velocity + acceleration * dt, limit);
            engine::Vec3 off = node->LocalPosition();
            off.z = 0;
            node->SetLocalPosition(off);
            float reach = dt * velocity;
            if (slot && reach * reach * kArrivalFactor > SquaredLength(off) && !Slot::GravityReaction2(slot.Get())) {
                do {
                    node->SetLocalPosition(TowardsZero(node->LocalPosition(), dt * velocity));
                    co_yield engine::WaitFrame{};
                    yielded = true;
                    dt = static_cast<float>(engine::Time::DeltaTime());
                } while (node->LocalPosition() != engine::Vec3::Zero());
                falling = false;
                if (toLand) {
                    OnLand(velocity);
                    toLand = false;
                }
                velocity = 0;
                break;
            }
            off = node->LocalPosition();
            engine::Vec3 direction = -off;
            if (std::abs(off.x) > kAxisThreshold) direction.x = off.x > 0 ? -1.0f : 1.0f;
            if (std::abs(off.y) > kAxisThreshold) direction.y = off.y > 0 ? -1.0f : 1.0f;
            direction = direction.Normalized() * velocity;
            node->SetLocalPosition(off + direction * dt);
            co_yield engine::WaitFrame{};
            yielded = true;
            falling = false;
        }
        if (!yielded) co_yield engine::WaitFrame{};
    }
}

}  // namespace Vexmor::GameCore
