/*
 * Converts the remaining moves into line bombs, then sets off the bombs on the board one by one.
 * Logic picks at most one plain chip per move, and Fly sends an effect to each, or goes straight
 * to Land when there is no emitter or no effect. _targets ties the steps together: Logic fills it,
 * Land removes each slot as its bomb arrives, and Logic waits for it to empty before it runs
 * CollapseAllPowerups. The routines read the rule's skip flag between steps, and a skip fires
 * LevelBonusStep before the routine returns.
 */
#include "pieces/BombsBonus.h"

#include <algorithm>

#include "board/EffectManager.h"
#include "board/FieldAssistant.h"
#include "board/GameCamera.h"
#include "board/ISlotContent.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "core/EventManager.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/TrailRenderer.h"
#include "engine/ui/Rect.h"
#include "level/EffectSound.h"
#include "level/LevelRule.h"
#include "level/LevelScene.h"
#include "level/SessionInfo.h"
#include "tables/Table.h"
#include "tables/TableEffectAndSound.h"

namespace Vexmor::GameCore {

namespace {

// Rows of TableEffectAndSound. Land uses both: it shows the landing row's effect but plays the
// flight row's sound.
constexpr int kFlightCue = 1;
constexpr int kLandingCue = 3;

LevelRule* Rule() {
    LevelSession* session = LevelSession::current();
    return session ? session->rule.Get() : nullptr;
}

void RuleLog(const std::string& text) {
    if (LevelRule* rule = Rule()) rule->Log(text);
}

bool Skipping() {
    LevelRule* rule = Rule();
    return rule && rule->isSkip;
}

// A missing row or effect name gives an empty string; both callers accept a null effect.
std::string CueEffect(int row) {
    auto cue = Framework::Tables::TableEffectAndSound::Get(row);
    return cue && cue->effectName ? *cue->effectName : std::string();
}

bool IsActiveBomb(ISlotContent* content) {
    return content && dynamic_cast<IBomb*>(content) && content->isActiveContent();
}

// The moves counter's world point as the effect camera sees it: through the screen point of the text.
bool EmitterPoint(engine::Vec3& point) {
    engine::Node* counter = LevelScene::MovesCounter();
    GameCamera* cameras = GameCamera::main();
    engine::Camera* effectCamera = cameras ? cameras->fightEffectCamera.Get() : nullptr;
    // On false, Logic leaves _hasEmitter unset and Fly places its bombs without a flight.
    if (!counter || !effectCamera) return false;
    auto* rect = counter->GetComponent<engine::ui::Rect>();
    if (!rect) return false;
    const engine::Vec2 world = effectCamera->ScreenToWorldPoint(rect->LocalToScreen({0, 0}));
    point = {world.x, world.y, 0};
    return true;
}

}  // namespace

void BombsBonus::Reset() {
    _targets.clear();
    _hasEmitter = false;
}

// An empty type list wins over everything else. Otherwise the bonus stays incomplete while the
// session is within its limit or an active bomb remains; without a session only the board decides.
bool BombsBonus::IsComplete() const {
    if (bombTypes.empty()) return true;
    SessionInfo* session = SessionInfo::current();
    if (session && !session->OutOfLimit()) return false;
    return !ILiveContent::Contains<ISlotContent>(IsActiveBomb);
}

std::vector<IBomb*> BombsBonus::FindPowerups() {
    std::vector<IBomb*> out;
    // Bombs already being destroyed are left out so they are not set off twice; IsComplete makes
    // no such exception.
    for (ISlotContent* content : ILiveContent::GetAll<ISlotContent>())
        if (IsActiveBomb(content) && !content->destroying()) out.push_back(dynamic_cast<IBomb*>(content));
    return out;
}

IBomb* BombsBonus::FindTopPowerups(const std::vector<IBomb*>& bombs) {
    IBomb* best = nullptr;
    int2 at{};
    for (IBomb* bomb : bombs) {
        auto* content = dynamic_cast<ISlotContent*>(bomb);
        Slot* slot = content ? content->slot.Get() : nullptr;
        // Bombs without a slot, or in column 100 and beyond, do not compete, so a non-empty list
        // can still give null.
        if (!slot || slot->x() >= 100) continue;
        // Larger y is higher on the board. With bombs at (4,7), (2,7) and (0,5), the second
        // replaces the first on the smaller x and the third loses on y, so (2,7) is returned.
        if (!best || slot->y() > at.y || (slot->y() == at.y && slot->x() < at.x)) {
            best = bomb;
            at = slot->position;
        }
    }
    return best;
}

void BombsBonus::Land(Slot* target, bool pop) {
    if (!target) return;
    if (engine::Node* effect = EffectManager::ShowFightOnceEffect(CueEffect(kLandingCue), 1.0f, true, -1, true)) {
        effect->SetParent(target->GetNode(), false);
        effect->SetLocalPosition(engine::Vec3::Zero());
        effect->SetLocalScale(engine::Vec3::One());
    }
    // Removed before the bomb is placed, so the wait in Logic ends even when there is no field or
    // Add gives nothing. Dead references go too.
    std::erase_if(_targets, [&](const engine::Ref<Slot>& s) { return !s || s == target; });
    if (pop) PlayEffectSound(kFlightCue);
    FieldAssistant* field = FieldAssistant::main();
    ISlotContent* bomb =
        field ? field->Add(Table::MatchElementId.HorVGrayBomb(), target, ItemColor::Unknown, HitReason::Unknown) : nullptr;
    if (!bomb || !pop) return;
    engine::Node& node = *bomb->GetNode();
    // Grows from nothing to 0.6, overshoots to 1.2 and settles at 1.0, in 0.6 seconds altogether.
    node.SetLocalScale(engine::Vec3::Zero());
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::TweenScale(node, 0.6f, 0.2f))
        .Append(engine::TweenScale(node, 1.2f, 0.2f))
        .Append(engine::TweenScale(node, 1.0f, 0.2f));
    // The bomb may be gone before the sequence ends, so the callback tests a reference instead of
    // keeping the raw node.
    engine::Ref<engine::Node> popped(&node);
    sequence.OnComplete([popped] {
        if (popped) popped->SetLocalScale(engine::Vec3::One());
    });
}

void BombsBonus::Fly(Slot* target) {
    engine::Node* effect =
        _hasEmitter ? EffectManager::ShowFightOnceEffect(CueEffect(kFlightCue), 1.0f, true, EffectManager::kFlightEffectLayer, true) : nullptr;
    if (!effect) {
        Land(target, false);
        return;
    }
    effect->SetPosition(_emitterPoint);
    // Cleared after the move to the emitter, or the trail could draw a streak from the effect's
    // former position.
    for (auto* trail : effect->GetComponentsInChildren<engine::TrailRenderer>()) trail->Clear();
    engine::Ref<BombsBonus> self(this);
    engine::Ref<Slot> to(target);
    // A flight takes 0.3 seconds but launches are 0.2 seconds apart, so flights overlap and the
    // last is still in the air when the launch loop ends.
    engine::TweenMove(*effect, target->GetNode()->Position(), 0.3f).OnComplete([self, to] {
        if (self && to) self->Land(to.Get(), true);
    });
}

engine::Routine BombsBonus::Logic() {
    RuleLog("BombsBonus ,Start");
    SessionInfo* session = SessionInfo::current();
    const int moves = session ? session->GetMovesCount() : 0;
    _hasEmitter = EmitterPoint(_emitterPoint);

    std::vector<Slot*> targets;
    for (const auto& [at, slot] : Slot::allActive) {
        IChip* chip = slot ? slot->chip() : nullptr;
        if (chip && !slot->block() && dynamic_cast<IDefaultSlotContent*>(chip)) targets.push_back(slot);
    }
    // Drops random candidates until no more than the moves remain: 10 chips and 3 moves mean 7
    // removals. A negative count is treated as zero.
    while (static_cast<int>(targets.size()) > std::max(0, moves)) {
        const int n = static_cast<int>(targets.size());
        targets.erase(targets.begin() + engine::Random::Range(0, n - 1));
    }
    Slot::DisruptTheOrder(targets);
    _targets.assign(targets.begin(), targets.end());
    // The launch loop walks this copy because Land erases from _targets, even within the Fly call
    // when there is no flight.
    std::vector<engine::Ref<Slot>> order(_targets);
    co_yield engine::WaitSeconds{0.2};

    for (auto& target : order) {
        if (Skipping()) {
            co_yield engine::WaitSeconds{0.4};
            break;
        }
        // The session is fetched again because it may have changed during the waits. The move is
        // burned even if the target slot has gone.
        if ((session = SessionInfo::current())) session->BurnMove();
        if (target) Fly(target.Get());
        if (Skipping()) {
            co_yield engine::WaitSeconds{0.4};
            break;
        }
        co_yield engine::WaitSeconds{0.2};
    }

    // When this returns true the event has been fired, and the caller must end the routine.
    auto skipCheck = [] {
        if (!Skipping()) return false;
        EventManager::Inst()->Fire(EventManagerType::LevelBonusStep);
        return true;
    };
    if (Skipping()) {
        RuleLog("BombsBonus ,Skip");
        co_yield engine::WaitSeconds{0.4};
        EventManager::Inst()->Fire(EventManagerType::LevelBonusStep);
        co_yield engine::WaitFrame{};
        co_return;
    }
    while (!_targets.empty()) {
        // A slot that dies in flight is never passed to Land, so its entry has to be dropped here
        // or the wait would not end.
        std::erase_if(_targets, [](const engine::Ref<Slot>& s) { return !s; });
        co_yield engine::WaitFrame{};
    }
    // Half a second of rest, cut into steps of 0.1 seconds so that a skip is noticed quickly; the
    // loop after the explosions does the same for 1.5 seconds.
    for (int i = 0; i < 5; ++i) {
        if (skipCheck()) {
            co_yield engine::WaitFrame{};
            co_return;
        }
        co_yield engine::WaitSeconds{0.1};
    }
    RuleLog("BombsBonus ,CollapseAllPowerups");
    co_yield CollapseAllPowerups();
    for (int i = 0; i < 15; ++i) {
        if (skipCheck()) {
            co_yield engine::WaitFrame{};
            co_return;
        }
        co_yield engine::WaitSeconds{0.1};
    }
    RuleLog("BombsBonus ,Over");
}

engine::Routine BombsBonus::CollapseAllPowerups() {
    for (;;) {
        // Searched afresh each round, since an explosion can change which bombs are left; earlier
        // pointers are not reused.
        std::vector<IBomb*> bombs = FindPowerups();
        if (bombs.empty()) {
            co_yield engine::WaitSeconds{0.2};
            co_return;
        }
        if (Skipping()) {
            EventManager::Inst()->Fire(EventManagerType::LevelBonusStep);
            co_yield engine::WaitFrame{};
            co_yield engine::WaitSeconds{0.2};
            co_return;
        }
        if (IBomb* top = FindTopPowerups(bombs)) top->Explode();
        co_yield engine::WaitSeconds{0.2};
    }
}

}  // namespace Vexmor::GameCore
