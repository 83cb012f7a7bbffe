/*
 * Runs the board effects of mixed chips. Prepare takes what the mix needs from the two chips, and
 * the Destroying routine then spends it over several frames. One mix gets its routine from the
 * chip that leads it; the three explosions keep a centre cell and hit active slots in steps
 * outward from it. Without a stored routine or centre, Destroying ends without hitting anything,
 * so Prepare has to come first. Two of the explosions also occupy the active slots under a named
 * lock and must release it by the same name.
 */
#include "pieces/ChipMixes.h"

#include <algorithm>
#include <cstdlib>

#include "board/BoardSession.h"
#include "board/GameCamera.h"
#include "board/IChip.h"
#include "board/ScoreEffect.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "board/Utils.h"
#include "core/DebugUtil.h"
#include "core/RoutineManager.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "pieces/SmallEffects.h"
#include "tables/TableEffectAndSound.h"
#include "ui/SoundPlay.h"

namespace Vexmor::GameCore {

namespace {

void PlayCueSound(int row) {
    if (auto cue = Framework::Tables::TableEffectAndSound::Get(row)) SoundPlay::PlaySFX(cue->Sound_ID);
}

// A null chip, or one that cannot be destroyed, counts as 0, so callers can add up both chips
// unchecked.
int RewardOf(IChip* chip) {
    auto* destroyable = chip ? chip->destroyable() : nullptr;
    return destroyable ? destroyable->destroyReward() : 0;
}

void HitCell(Slot* cell, ILiveContent* source) {
    if (cell) cell->HitAndScore(HitReason::BombExplosion, source);
}

// The cell is looked up again from its coordinates because this runs after the waits of
// Destroying; with no centre or no slot there, no score is shown.
void ShowMixScore(const std::optional<int2>& centre, int score, ItemColor color) {
    Slot* cell = centre ? Slot::HasSlot(*centre) : nullptr;
    if (cell) ScoreEffect::ShowScore(cell->GetNode()->Position(), score, color, 2);
}

}  // namespace

std::optional<int2> MixCentre(IChip* secondChip, IChip* clickChip) {
    // The chip is chosen before its slot is checked: a tapped chip without a slot gives no centre,
    // and the second chip is not tried in its place.
    IChip* at = clickChip ? clickChip : secondChip;
    if (!at || !at->slot) return std::nullopt;
    return at->slot->position;
}

// Leader-led mix.

void IMixableChipMix::Reset() {
    IChipMix::Reset();
    logic.reset();
}

void IMixableChipMix::mixSound() { TimeSheduler::Schedule(this, 0.15f, [] { PlayCueSound(11); }); }

void IMixableChipMix::Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots, IChip* clickChip) {
    auto* first = dynamic_cast<IMixable*>(firstChip);
    auto* second = dynamic_cast<IMixable*>(secondChip);
    IMixable* leader = nullptr;
    IChip* partner = nullptr;
    if (first && second) {
        const bool firstLeads = first->GetMixingLogicPriority() > second->GetMixingLogicPriority();
        leader = firstLeads ? first : second;
        partner = firstLeads ? secondChip : firstChip;
    } else if (first || second) {
        leader = first ? first : second;
        partner = first ? secondChip : firstChip;
    }
    if (!leader) {
        // A pair of the mix list that nothing can lead: the mix ends now so that nobody waits for it.
        DebugUtil::LogError(kNoLeader);
        // logic is still empty here, so a Destroying run after this ends at once.
        Kill();
        return;
    }
    logic.emplace(leader->Mixing(partner, clickChip, std::move(combineSlots)));
}

engine::Routine IMixableChipMix::Destroying() {
    if (!logic) co_return;
    // A moved-from optional still holds a value, so the reset is what marks the routine as used; a
    // second Destroying then finds nothing to run.
    engine::Routine run = std::move(*logic);
    logic.reset();
    co_yield std::move(run);
}

// Big explosion.

void BigExplosionMix::Reset() {
    IChipMix::Reset();
    position.reset();
    color = ItemColor::Unknown;
    score = 0;
}

void BigExplosionMix::Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*>, IChip* clickChip) {
    position = MixCentre(secondChip, clickChip);
    // The rewards are added to score, so Reset must zero it before the object is used for another
    // mix. Only the first chip can set the colour; if it has none, color keeps its value.
    score += RewardOf(firstChip) + RewardOf(secondChip);
    if (const IColored* c = firstChip ? firstChip->colored() : nullptr) color = c->color();
}

engine::Routine BigExplosionMix::MixAnimation() { co_yield engine::WaitEndOfFrame{}; }

engine::Routine BigExplosionMix::Destroying() {
    if (!position) co_return;
    const int2 c = *position;
    if (GameCamera* camera = GameCamera::main()) engine::TweenShakePosition(*camera->GetNode(), 0.2f, 0.12f);
    HitCell(Slot::HasSlot(c), this);
    // The centre is hit before the loop because its distance is 0. Rings 1, 2 and 3 hold up to 8,
    // 16 and 24 cells, which with the centre makes 49.
    for (int r = 1; r <= 3; ++r) {
        // Each ring is gathered first and hit afterwards, so no hit runs while allActive is being
        // walked. Gathering anew after each pause also takes in changes to the active slots.
        std::vector<Slot*> ring;
        for (const auto& [at, cell] : Slot::allActive)
            if (at.EightSideDistanceTo(c) == r) ring.push_back(cell);
        for (Slot* cell : ring) HitCell(cell, this);
        co_yield engine::WaitFrame{};
    }
    co_yield engine::WaitSeconds{0.5f};
    ShowMixScore(position, score, color);
}

// Cross explosion.

std::vector<Side> CrossExplosionMix::Sides() const {
    return SetSides(top, topRight, right, bottomRight, bottom, bottomLeft, left, topLeft);
}

void CrossExplosionMix::Reset() {
    IChipMix::Reset();
    position.reset();
    color = ItemColor::Unknown;
}

void CrossExplosionMix::mixSound() { PlayCueSound(53); }

void CrossExplosionMix::OnCreateDestroyingEffect(IEffect* effect) {
    // Only line effects take the sides; an effect of another type is left as it was created.
    if (auto* line = dynamic_cast<LineExplosionEffect*>(effect)) line->SetSides(Sides());
}

void CrossExplosionMix::Prepare(IChip*, IChip* secondChip, std::vector<Slot*>, IChip* clickChip) {
    position = MixCentre(secondChip, clickChip);
}

engine::Routine CrossExplosionMix::Destroying() {
    if (!position) co_return;
    const int2 c = *position;
    std::vector<Slot*> every;
    for (const auto& [at, cell] : Slot::allActive) every.push_back(cell);
    // Taken only after the centre check, so the early return leaves no lock behind. From here on
    // the routine has to reach the release below.
    Slot::forceOccupy(kLock, every);

    const area active = BoardSession::current ? BoardSession::current->activeArea() : area{};
    std::vector<Side> remaining = Sides();
    std::vector<int2> hitted;
    // One ray or band cell: each cell once, active slots only.
    auto hit = [&](const int2& at) {
        // Rays and bands overlap: at n = 0 each ray starts on the centre itself. Without this list
        // such a cell would be hit once per ray.
        if (std::find(hitted.begin(), hitted.end(), at) != hitted.end()) return;
        hitted.push_back(at);
        if (Slot* const* cell = Slot::allActive.Find(at)) HitCell(*cell, this);
    };
    for (int n = 0; !remaining.empty(); ++n) {
        // The loop walks the fixed list of sides, not remaining, because sides are erased from
        // remaining inside the body.
        for (Side s : Utils::allSides) {
            if (std::find(remaining.begin(), remaining.end(), s) == remaining.end()) continue;
            const int2 step = Utils::ToInt2(s);
            const int2 p = c + step * n;
            // A ray is dropped when its next cell lies outside the area, but its current cell is
            // still hit. With two cells between the centre and the edge, n = 0, 1 and 2 are hit
            // and the side goes at n = 2.
            if (!active.IsItInclude(c + step * (n + 1))) std::erase(remaining, s);
            hit(p);
            for (int i = 1; i <= offset; ++i) {
                // Two steps round the eight sides are a quarter turn, so the band lies across the
                // ray: offset 1 gives a strip three cells wide.
                hit(p + Utils::ToInt2(Utils::RotateSide(s, -2)) * i);
                hit(p + Utils::ToInt2(Utils::RotateSide(s, 2)) * i);
            }
        }
        co_yield engine::WaitSeconds{0.06f};
    }
    co_yield engine::WaitSeconds{0.5f};
    Slot::release(std::string(kLock));
    co_yield engine::WaitSeconds{0.2f};
}

// Full-screen wave.

int FullScreenExplosionMix::Ring(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    // Integer division rounds down: (1, 1) gives 3 / 2 = 1, (2, 2) gives 6 / 2 = 3 and (3, 1)
    // gives 7 / 2 = 3. Diagonals thus count for more than in a square ring, which makes the wave
    // rounder.
    return (dx + dy + std::max(dx, dy)) / 2;
}

void FullScreenExplosionMix::Reset() {
    IChipMix::Reset();
    position.reset();
    color = ItemColor::Unknown;
    score = 0;
}

void FullScreenExplosionMix::Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*>, IChip* clickChip) {
    position = MixCentre(secondChip, clickChip);
    score += RewardOf(firstChip) + RewardOf(secondChip);
    if (const IColored* c = firstChip ? firstChip->colored() : nullptr) color = c->color();
}

engine::Routine FullScreenExplosionMix::MixAnimation() { co_yield engine::WaitEndOfFrame{}; }

engine::Routine FullScreenExplosionMix::Destroying() {
    co_yield engine::WaitEndOfFrame{};
    if (!position) co_return;
    const int2 c = *position;
    std::vector<Slot*> every;
    for (const auto& [at, cell] : Slot::allActive) every.push_back(cell);
    Slot::forceOccupy(kLock, every);
    for (int r = 1;; ++r) {
        std::vector<Slot*> ring;
        for (const auto& [at, cell] : Slot::allActive)
            if (Ring(at.x - c.x, at.y - c.y) == r) ring.push_back(cell);
        // The loop has no other limit: the first distance with no active cell ends the wave.
        if (ring.empty()) break;
        for (Slot* cell : ring) HitCell(cell, this);
        co_yield engine::WaitSeconds{0.1f};
    }
    co_yield engine::WaitSeconds{0.5f};
    // Released 0.6 s after the last ring was hit: its own 0.1 s pause, then the 0.5 s wait.
    Slot::release(std::string(kLock));
    ShowMixScore(position, score, color);
}

}  // namespace Vexmor::GameCore
