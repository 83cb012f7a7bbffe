/*
 * Runs the boosters a player aims at a cell. A pick passes a target test; then Act keeps the cell
 * in slot and runs a routine that occupies cells, shows a cue effect, waits and hits the cells
 * through HitAndScore with HitReason::Booster. Afterwards the slot is reset and the assistant's
 * booster mode cleared. The hammer differs: its hit comes from the end callback of its effect, and
 * Act polls finish until that has run. The shuffle hits nothing itself and hands the work to the
 * level rule.
 */
#include "pieces/InLevelBoosters.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/Res.h"
#include "board/EffectManager.h"
#include "board/HitReason.h"
#include "board/IChip.h"
#include "board/ISlotContent.h"
#include "board/ItemColor.h"
#include "board/SlotContentInterfaces.h"
#include "board/Utils.h"
#include "core/EventManager.h"
#include "data/DataManager.h"
#include "data/UserInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Sequence.h"
#include "engine/TrailRenderer.h"
#include "level/IBoosterAssistant.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "pieces/IngredientChip.h"
#include "pieces/PieceProtocol.h"
#include "tables/Table.h"

namespace Vexmor::GameCore {

namespace {

// Added to the effect's own time before it is recycled: the row effect ends after 2.0 s and is
// given back 1.2 s later, 3.2 s in all.
constexpr float kEffectLinger = 1.2f;

// Null content gives false, because dynamic_cast of a null pointer is null; ClearingTarget passes
// an empty cell's content without a test of its own.
bool IsBomb(const ISlotContent* content) {
    return dynamic_cast<const IBomb*>(content) != nullptr;
}

// The target rule of the hammer (without ingredients) and of the row, column and 3x3 boosters.
bool ClearingTarget(Slot* slot, bool ingredients) {
    // The slot must not be null here, whereas EmptyOrBomb accepts null.
    ISlotContent* content = slot->GetCurrentContent();
    // Tested before the colour, so a bomb is refused even in a cell that reports a physical
    // colour.
    if (IsBomb(content)) return false;
    // A physical colour is enough by itself; the content's type, and with it the ingredients flag,
    // matters just for cells without one.
    if (ItemColorUtils::IsPhysicalColor(slot->color())) return true;
    return content && dynamic_cast<IDestroyable*>(content) &&
           (ingredients || !dynamic_cast<IngredientChip*>(content));
}

// A recorded pick that is plainly no target: an empty cell or a bomb (and, for the hammer, an ingredient).
bool EmptyOrBomb(Slot* slot, bool ingredients) {
    // A null slot counts as an empty cell, so the answer is true.
    ISlotContent* content = slot ? slot->GetCurrentContent() : nullptr;
    return !content || IsBomb(content) || (!ingredients && dynamic_cast<IngredientChip*>(content));
}

void Fire(EventManagerType type) {
    if (EventManager* events = EventManager::Inst()) events->Fire(type);
}

// Points into the current session's rule, so fetch it at each use and expect null when no level is
// running.
BIMatch* PlayRecord() {
    SessionInfo* session = SessionInfo::current();
    return session && session->rule ? &session->rule->bIMatch : nullptr;
}

void ClearBoosterMode() {
    if (IBoosterAssistant* assistant = IBoosterAssistant::main()) assistant->boosterMode.reset();
}

// The cue's effect for `time` seconds, calling `onEnd` with it then; null when the row or template is
// missing.
engine::Node* ShowCueEffect(int row, float time, int layer, std::function<void(engine::Node*)> onEnd) {
    auto cue = Table::EffectAndSound.Get(row);
    // On a null return onEnd is never called, so a caller that waits for it needs another way on,
    // as the hammer has.
    if (!cue || !cue->effectName || cue->effectName->empty()) return nullptr;
    return EffectManager::ShowFightOnceEffect(*cue->effectName, time, std::string(), false, std::move(onEnd),
                                              layer, true);
}

// Called after Place, since points gathered before the move would draw a streak from the old
// position to the new one.
void ClearTrails(engine::Node* effect) {
    for (auto* trail : effect->GetComponentsInChildren<engine::TrailRenderer>(true)) trail->Clear();
}

// The parent comes first: setting it later would shift the world position and scale given here.
void Place(engine::Node* effect, Slot* parent, engine::Vec3 world) {
    effect->SetParent(parent->GetNode(), false);
    effect->SetPosition(world);
    effect->SetLocalScale(engine::Vec3::One());
}

template <class T>
std::function<void(engine::Node*)> Finisher(T* booster) {
    // The callback runs seconds later, so it holds a Ref and does nothing if the booster has gone
    // by then.
    engine::Ref<T> self(booster);
    return [self](engine::Node* effect) {
        if (self) self->OnFinish(effect);
    };
}

// Null is normal here: the hammer finishes without an effect when its cue has none.
void Linger(engine::Node* effect) {
    if (effect) Framework::Asset::Res::RecycleDelay(effect, kEffectLinger);
}

// Coordinates stay usable across a routine's waits, when a raw Slot pointer may no longer be.
std::vector<int2> Positions(const std::vector<Slot*>& slots) {
    std::vector<int2> out;
    for (Slot* s : slots) out.push_back(s->position);
    return out;
}

// Looks each cell up again at the moment of the hit and skips positions that no longer have a
// slot.
void HitAll(const std::vector<int2>& cells, ILiveContent* from) {
    for (const int2& at : cells)
        if (Slot* s = Slot::HasSlot(at)) s->HitAndScore(HitReason::Booster, from);
}

}  // namespace

// ---- hammer

bool GloveBooster::IsTarget(Slot* s) {
    return ClearingTarget(s, false);
}

bool GloveBooster::WaitsLonger(Slot* s) {
    return EmptyOrBomb(s, false);
}

engine::Routine GloveBooster::Act(Slot* target) {
    slot = target;
    // The use is counted at launch, before the strike lands.
    if (BIMatch* record = PlayRecord()) record->boostHammer += 1;
    const engine::Vec3 end = target->GetNode()->Position();
    std::optional<engine::Vec3> from = startPoint ? startPoint() : std::nullopt;
    // Must be false before the effect is created, as the effect's end sets it to true and the loop
    // below waits for that.
    finish = false;
    Slot::occupy(target);
    engine::Node* effect = ShowCueEffect(kCue, kEffectTime, kEffectLayer, Finisher(this));
    if (effect) {
        Place(effect, target, from.value_or(end));
        // The flight takes 0.53 s of the effect's 1.1 s, so the hammer rests on the cell for about
        // 0.57 s before it strikes. Without a start point it moves from the cell to the same cell.
        engine::TweenMove(*effect, end, kFlyTime).Easing(engine::Ease::OutBack);
    }
    PieceProtocol::PlayCueSound(kCue);
    if (!effect) {
        // Without its effect the hammer still strikes when the effect would have.
        co_yield engine::WaitSeconds{kEffectTime};
        OnFinish(nullptr);
    }
    while (!finish) co_yield engine::WaitFrame{};
    // Keeps the cell occupied for half a second after the strike, longer than the 0.2 s jolt of
    // the board.
    co_yield engine::WaitSeconds{0.5};
    Slot::release(target);
    slot.Reset();
}

// Reached from the effect's end callback, or straight from Act with null when there is no effect.
void GloveBooster::OnFinish(engine::Node* effect) {
    if (Slot* target = slot.Get()) {
        target->HitAndScore(HitReason::Booster, this);
        if (engine::Node* board = target->GetNode()->Parent()) {
            // Absolute positions of the cells' parent node, not offsets. The last one is zero, so
            // the board must rest at zero; four steps of 0.05 s take 0.2 s.
            static constexpr std::array<engine::Vec3, 4> kJolt{
                engine::Vec3{0.077f, -0.17f, 0}, {0.197f, 0.15f, 0}, {0.22f, 0.075f, 0}, {0, 0, 0}};
            auto jolt = engine::Sequence::Create();
            for (const engine::Vec3& at : kJolt) jolt.Append(engine::TweenMove(*board, at, 0.05f));
        }
    }
    ClearBoosterMode();
    Linger(effect);
    // Set even when the target cell has gone, or Act would never leave its loop.
    finish = true;
}

// ---- row

bool Cannon::IsTarget(Slot* s) {
    return ClearingTarget(s, true);
}

bool Cannon::WaitsLonger(Slot* s) {
    return EmptyOrBomb(s, true);
}

engine::Routine Cannon::Act(Slot* target) {
    slot = target;
    if (BIMatch* record = PlayRecord()) record->boostCropper += 1;
    PieceProtocol::PlayCueSound(kCue);
    // The slot stays set until this routine is done, because the routine reads the picked cell
    // from it.
    co_yield DestroyHSlot();
    slot.Reset();
    ClearBoosterMode();
}

engine::Routine Cannon::DestroyHSlot() {
    Slot* picked = slot.Get();
    if (!picked) co_return;
    std::vector<Slot*> row;
    for (const auto& [at, s] : Slot::allActive)
        if (s && at.y == picked->position.y) row.push_back(s);
    // Held from before the first wait until after the last hit. The order does not matter for
    // occupying and releasing, so this is taken before the sort.
    const std::vector<int2> cells = Positions(row);
    Slot::occupy(cells);
    std::sort(row.begin(), row.end(), [](Slot* a, Slot* b) { return a->position.x < b->position.x; });
    std::vector<int2> ordered = Positions(row);
    if (!row.empty())
        if (engine::Node* effect = ShowCueEffect(kCue, kEffectTime, -1, Finisher(this))) {
            // Starts at the x of the leftmost cell and the height of the picked one.
            Place(effect, picked, {row.front()->GetNode()->Position().x, picked->GetNode()->Position().y, 0});
            ClearTrails(effect);
        }
    co_yield engine::WaitSeconds{0.2};
    // The hits run on their own clock, not the effect's: the first falls at 0.2 s and each next
    // one 0.04 s later, so the ninth falls at 0.2 + 8 * 0.04 = 0.52 s.
    for (const int2& at : ordered) {
        HitAll({at}, this);
        co_yield engine::WaitSeconds{0.04};
    }
    Slot::release(cells);
    co_yield engine::WaitFrame{};
}

// Just gives the effect back; the row is cleared even when no effect was shown.
void Cannon::OnFinish(engine::Node* effect) {
    Linger(effect);
}

// ---- column

bool Anchor::IsTarget(Slot* s) {
    return ClearingTarget(s, true);
}

bool Anchor::WaitsLonger(Slot* s) {
    return EmptyOrBomb(s, true);
}

engine::Routine Anchor::Act(Slot* target) {
    slot = target;
    PieceProtocol::PlayCueSound(kCue);
    co_yield DestroyVSlot();
    slot.Reset();
    ClearBoosterMode();
}

engine::Routine Anchor::DestroyVSlot() {
    Slot* picked = slot.Get();
    if (!picked) co_return;
    std::vector<Slot*> column;
    for (const auto& [at, s] : Slot::allActive)
        if (s && at.x == picked->position.x) column.push_back(s);
    // Larger y is higher on the board, so this runs from top to bottom and the last element is the
    // lowest cell.
    std::sort(column.begin(), column.end(), [](Slot* a, Slot* b) { return a->position.y > b->position.y; });
    const std::vector<int2> cells = Positions(column);
    const float bottom =
        column.empty() ? picked->GetNode()->Position().y : column.back()->GetNode()->Position().y;
    co_yield engine::WaitSeconds{0.2};
    // The slot is tested again because the picked cell may have gone during the wait.
    if (slot)
        if (engine::Node* effect = ShowCueEffect(kCue, kEffectTime, -1, Finisher(this))) {
            Place(effect, slot.Get(), {slot->GetNode()->Position().x, bottom, 0});
            ClearTrails(effect);
        }
    co_yield engine::WaitSeconds{0.75};
    // Occupied from here, 0.2 + 0.75 = 0.95 s after the start and right before the first hit.
    Slot::occupy(cells);
    for (const int2& at : cells) {
        HitAll({at}, this);
        co_yield engine::WaitSeconds{0.08};
    }
    co_yield engine::WaitSeconds{0.12};
    Slot::release(cells);
    co_yield engine::WaitFrame{};
}

void Anchor::OnFinish(engine::Node* effect) {
    if (effect) Framework::Asset::Res::RecycleDelay(effect, kEffectLinger);
}

// ---- 3x3

void BombBooster::Initialize() {
    IMultipleUseBooster::Initialize();
    slot.Reset();
}

bool BombBooster::IsTarget(Slot* s) {
    return ClearingTarget(s, true);
}

bool BombBooster::WaitsLonger(Slot* s) {
    return EmptyOrBomb(s, true);
}

engine::Routine BombBooster::Act(Slot* target) {
    slot = target;
    if (BIMatch* record = PlayRecord()) record->boostTnt += 1;
    if (UserInfo* user = DataManager::Inst()->userInfo())
        user->ChangeGoodsCount(Table::GoodsId.Bomb(), 1, WrenfoldPos::Unknown);
    // The sound has a cue of its own, separate from the effect's kCue.
    PieceProtocol::PlayCueSound(kSoundCue);
    co_yield Destroy3X3Slot();
    slot.Reset();
    ClearBoosterMode();
}

engine::Routine BombBooster::Destroy3X3Slot() {
    Slot* picked = slot.Get();
    if (!picked) co_return;
    // The picked cell comes first, then those neighbours that are active. A pick in the corner of
    // a full rectangular board gives 1 + 3 = 4 cells.
    std::vector<int2> cells{picked->position};
    for (Side side : Utils::allSides)
        if (const int2 at = picked->position + Utils::ToInt2(side); Slot::allActive.Contains(at))
            cells.push_back(at);
    targets.clear();
    for (const int2& at : cells) targets.emplace_back(Slot::HasSlot(at));
    Slot::occupy(cells);
    if (engine::Node* effect = ShowCueEffect(kCue, kEffectTime, -1, Finisher(this)))
        Place(effect, picked, picked->GetNode()->Position());
    // The blast falls 0.8 s into the 1.9 s effect, and the cells are then hit in one pass without
    // waits between them.
    co_yield engine::WaitSeconds{0.8};
    HitAll(cells, this);
    co_yield engine::WaitSeconds{0.12};
    Slot::release(cells);
    co_yield engine::WaitFrame{};
}

void BombBooster::OnFinish(engine::Node* effect) {
    Linger(effect);
}

// ---- shuffle

void TornadoBooster::Initialize() {
    IMultipleUseBooster::Initialize();
    slot.Reset();
}

bool TornadoBooster::IsTarget(Slot* s) {
    return s && !s->block() && ItemColorUtils::IsPhysicalColor(s->color());
}

void TornadoBooster::OnClick(Slot* s) {
    // Refused picks stop here, before the base class sees them and before the launch event is
    // fired.
    if (!s || !IsOneOfTargets(s)) return;
    IMultipleUseBooster::OnClick(s);
    Fire(EventManagerType::BoosterLaunch);
}

engine::Routine TornadoBooster::Act(Slot* target) {
    slot = target;
    // Gravity mode lasts until ClearBoosterMode below, thus through the shuffle and the falling
    // after it.
    if (IBoosterAssistant* assistant = IBoosterAssistant::main())
        assistant->boosterMode = PlayingMode::Gravity;
    co_yield engine::WaitSeconds{0.1};
    if (SessionInfo* session = SessionInfo::current(); session && session->rule)
        co_yield session->rule->Shuffle(false);
    co_yield engine::WaitSeconds{0.1};
    // Checks every 0.1 s and goes on once no chip is falling, so the mode is not cleared while the
    // board still moves.
    while (!ILiveContent::GetAll<IChip>([](IChip* chip) { return chip->falling; }).empty())
        co_yield engine::WaitSeconds{0.1};
    slot.Reset();
    ClearBoosterMode();
}

// ---- nothing

void FireworkBooster::Initialize() {
    slot.Reset();
    IMultipleUseBooster::Initialize();
}

// Replaces the base run with one that ends at once.
engine::Routine FireworkBooster::Logic() {
    co_return;
}

engine::Routine FireworkBooster::Act(Slot*) {
    co_return;
}

void RegisterInLevelBoosters() {
    // The string is the key the type is registered under, so renaming a class does not change it.
    engine::ComponentRegistry::Register<GloveBooster>("GloveBooster");
    engine::ComponentRegistry::Register<Cannon>("Cannon");
    engine::ComponentRegistry::Register<Anchor>("Anchor");
    engine::ComponentRegistry::Register<BombBooster>("BombBooster");
    engine::ComponentRegistry::Register<TornadoBooster>("TornadoBooster");
    engine::ComponentRegistry::Register<FireworkBooster>("FireworkBooster");
}

}  // namespace Vexmor::GameCore
