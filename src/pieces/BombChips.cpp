/*
 * Implements three bombs that clear cells around the one they stand on: the first hits its direct
 * neighbours, the second sends rays along chosen sides to the edge of the active area, and the
 * third picks a horizontal or vertical pair of rays and reuses the second's code. Explode only
 * hits the bomb's own cell; the damage to other cells is done in Destroying, which occupies them,
 * hits them with HitReason::BombExplosion, waits and releases them. GetExplodeScope walks the same
 * cells without hitting, so a change to the ray walk has to be made in both places.
 */
#include "pieces/BombChips.h"

#include <algorithm>
#include <exception>

#include "board/BoardSession.h"
#include "board/IEffect.h"
#include "board/LevelDesign.h"
#include "board/Slot.h"
#include "board/Utils.h"
#include "board/area.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "level/LevelHelper.h"
#include "level/MatchClickRule.h"
#include "pieces/SmallEffects.h"

namespace Vexmor::GameCore {

namespace {

// Null where no active cell lies, such as a hole or a place off the board; callers test for it.
Slot* ActiveAt(const int2& at) {
    Slot* const* found = Slot::allActive.Find(at);
    return found ? *found : nullptr;
}

// The session's active area; without a session the box around every cell.
area ActiveArea() {
    if (BoardSession::current) return BoardSession::current->activeArea();
    // Has to come before begin() is dereferenced. An empty board gives a default area.
    if (Slot::all.Empty()) return area{};
    int2 low = Slot::all.begin()->first;
    int2 high = low;
    for (const auto& [at, cell] : Slot::all) {
        low = int2(std::min(low.x, at.x), std::min(low.y, at.y));
        high = int2(std::max(high.x, at.x), std::max(high.y, at.y));
    }
    // The second value is a size, hence the + 1: corners (0,0) and (8,6) give 9 by 7.
    return area{low, int2(high.x - low.x + 1, high.y - low.y + 1)};
}

int2 Step(Side side, int n) {
    return Utils::ToInt2(side) * n;
}

engine::SpriteRenderer* RealIcon(engine::Node* root) {
    engine::Node* icon = root ? root->Find("Icon/RealIcon") : nullptr;
    return icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// A null rule gives false, and a rule derived from MatchClickRule passes too.
bool TapRuleOnly(const LevelRule* rule) {
    return dynamic_cast<const MatchClickRule*>(rule) != nullptr;
}

}  // namespace

// ---- GrayBomb

void GrayBomb::Reset() {
    IChip::Reset();
    Direction = 0;
    // The explosion hides the bomb; a pooled one comes back visible.
    if (auto* icon = RealIcon(GetNode())) icon->SetEnabled(true);
}

void GrayBomb::Explode() {
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
}

// Leaves out the bomb's own cell, unlike the scope of CrossGrayBomb, which starts with it.
std::vector<Slot*> GrayBomb::GetExplodeScope() {
    std::vector<Slot*> scope;
    const Slot* own = slot.Get();
    if (!own) return scope;
    for (Side side : Utils::allSides)
        if (Slot* cell = ActiveAt(own->position + side)) scope.push_back(cell);
    return scope;
}

engine::Routine GrayBomb::Destroying() {
    // A bomb set off by another bomb's blast waits first, so chained explosions follow one another
    // instead of going off together.
    if (hitReason == HitReason::BombExplosion) co_yield engine::WaitSeconds{kChainDelay};
    // Lives outside the try block so that the release at the end still reaches the cells held
    // before an exception.
    std::vector<int2> held;
    try {
        Slot* own = slot.Get();
        PieceProtocol::PlayCue(kExplosionRow, kExplosionTime, own ? own->GetNode() : nullptr);
        if (auto* icon = RealIcon(GetNode())) icon->SetEnabled(false);
        if (own) {
            const int2 at = own->position;
            for (Side side : Utils::allSides) {
                Slot* cell = ActiveAt(at + side);
                if (!cell) continue;
                // The cell is occupied and noted before it is hit; if the hit throws, its position
                // is already in the list to release.
                Slot::occupy(cell);
                held.push_back(cell->position);
                cell->HitAndScore(HitReason::BombExplosion, this);
            }
        }
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }
    co_yield engine::WaitSeconds{kHoldTime};
    Slot::release(held);
}

bool GrayBomb::IsCompatibleWith(const LevelRule* rule) const {
    return TapRuleOnly(rule);
}

void GrayBomb::sortingLayer(int layer) {
    engine::Node* root = GetNode();
    const int chips = engine::SortingLayers::IdOf(kChipsLayer);
    for (auto* sprite : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingLayer = chips;
        // Each board layer has its own band of 30: layer 2 puts the sprites at 90.
        sprite->sortingOrder = layer * 30 + 30;
    }
    if (engine::Node* flame = root->Find("Icon/GrayBombFlame-FX")) {
        int i = 0;
        for (auto* particles : flame->GetComponentsInChildren<engine::ParticleSystem>(false)) {
            particles->sortingLayer = chips;
            // The flame lies 64 above the bomb's sprites, and each particle system gets the next
            // number: 154, 155 and so on for layer 2.
            particles->sortingOrder = layer * 30 + i++ + 94;
        }
    }
}

// ---- CrossGrayBomb

std::vector<Side> CrossGrayBomb::Sides() const {
    // The flags are passed by position, clockwise from the top, so their order must stay as it is.
    return SetSides(top, topRight, right, bottomRight, bottom, bottomLeft, left, topLeft);
}

// Follows the order of Utils::allSides, which also decides which ray hits first within a step.
std::vector<Side> CrossGrayBomb::SidesInBoardOrder() const {
    const std::vector<Side> mine = Sides();
    std::vector<Side> sides;
    for (Side side : Utils::allSides)
        if (std::find(mine.begin(), mine.end(), side) != mine.end()) sides.push_back(side);
    return sides;
}

void CrossGrayBomb::Initialize() {
    IChip::Initialize();
    engine::Node* icon = GetNode()->Find("Icon/RealIcon");
    iconTransform = icon;
    iconRenderer = icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void CrossGrayBomb::Reset() {
    IChip::Reset();
    Direction = 0;
    // The rays shrink the chip to nothing; a pooled one comes back at full size.
    GetNode()->SetLocalScale(engine::Vec3::One());
}

void CrossGrayBomb::OnBegin() {
    IChip::OnBegin();
    // Reaches only the sprites on the chip's own node, not those of its children.
    for (auto* sprite : GetNode()->GetComponents<engine::SpriteRenderer>()) sprite->sortingOrder = 15;
}

void CrossGrayBomb::OnCreateDestroyingEffect(IEffect* effect) {
    if (auto* line = dynamic_cast<LineExplosionEffect*>(effect)) line->SetSides(Sides());
}

void CrossGrayBomb::Explode() {
    if (Slot* own = slot.Get()) own->HitAndScore(HitReason::Unknown, nullptr);
}

std::vector<Slot*> CrossGrayBomb::GetExplodeScope() {
    std::vector<Slot*> scope;
    Slot* own = slot.Get();
    if (!own) return scope;
    const int2 p = own->position;
    const area bounds = ActiveArea();
    scope.push_back(own);
    std::vector<Side> sides = SidesInBoardOrder();
    for (int n = 1; !sides.empty(); ++n) {
        for (auto it = sides.begin(); it != sides.end();) {
            const Side s = *it;
            const int2 c = p + Step(s, n);
            // Looks one step ahead, so a ray ends after its last cell inside the area: with
            // columns 0 to 8 and a bomb in column 3, the ray to the right ends at n = 5. A bomb on
            // the edge still tries one step outward, where ActiveAt finds nothing. Holes do not
            // stop a ray, since the area is tested and not the cell.
            const bool last = !bounds.IsItInclude(p + Step(s, n + 1));
            if (Slot* cell = ActiveAt(c)) scope.push_back(cell);
            // Widens the ray by offset cells on either side, so an offset of 1 makes it three
            // wide; two steps among the eight sides are a quarter turn. Bands of neighbouring rays
            // can overlap, so the scope may list a cell twice.
            for (int i = 1; i <= offset; ++i)
                for (Side band : {Utils::RotateSide(s, -2), Utils::RotateSide(s, 2)})
                    if (Slot* cell = ActiveAt(c + Step(band, i))) scope.push_back(cell);
            it = last ? sides.erase(it) : it + 1;
        }
    }
    return scope;
}

// The parameter offset hides the member of the same name. At 0 the cell is coord itself and
// offsetSide is not used.
void CrossGrayBomb::Hit(const int2& coord, int offset, Side offsetSide, std::vector<int2>& hitted,
                        ILiveContent* from) {
    const int2 cell = offset >= 1 ? coord + Step(offsetSide, offset) : coord;
    // Shared by all rays of one explosion, this list keeps a cell where bands overlap from being
    // hit twice.
    if (std::find(hitted.begin(), hitted.end(), cell) != hitted.end()) return;
    hitted.push_back(cell);
    if (Slot* target = ActiveAt(cell)) target->HitAndScore(HitReason::BombExplosion, from);
}

engine::Routine CrossGrayBomb::Destroying() {
    Slot* own = slot.Get();
    if (!own) co_return;
    // Position and area are copied before the first wait, because the hits that follow can change
    // the cell and the board.
    const int2 p = own->position;
    const area bounds = ActiveArea();
    GetNode()->SetLocalScale(engine::Vec3::Zero());

    std::vector<int2> reserved;
    try {
        // The bomb's own cell is held with the others, although the rays start at n = 1 and do not
        // hit it.
        reserved.push_back(p);
        std::vector<Side> sides = SidesInBoardOrder();
        for (int n = 1; !sides.empty(); ++n) {
            for (auto it = sides.begin(); it != sides.end();) {
                const Side s = *it;
                const int2 c = p + Step(s, n);
                const bool last = !bounds.IsItInclude(p + Step(s, n + 1));
                if (ActiveAt(c)) reserved.push_back(c);
                for (int i = 1; i <= offset; ++i) {
                    reserved.push_back(c + Step(Utils::RotateSide(s, -2), i));
                    reserved.push_back(c + Step(Utils::RotateSide(s, 2), i));
                }
                it = last ? sides.erase(it) : it + 1;
            }
        }
        // The whole path is occupied before the first hit. The same list is released at the end,
        // repeated cells included, so both calls stay matched.
        Slot::occupy(reserved);
    } catch (const std::exception& e) {
        PieceProtocol::LogDestroyingError(e);
    }

    // Built again because the walk above has emptied its own list.
    std::vector<Side> sides = SidesInBoardOrder();
    std::vector<int2> hitted;
    for (int n = 1; !sides.empty(); ++n) {
        // All rays advance together, one cell per kStepTime, so cells at distance n are hit after
        // n waits.
        co_yield engine::WaitSeconds{kStepTime};
        try {
            for (auto it = sides.begin(); it != sides.end();) {
                const Side s = *it;
                const int2 c = p + Step(s, n);
                const bool last = !bounds.IsItInclude(p + Step(s, n + 1));
                // The iterator moves on before the hits, so a ray that has ended is already
                // removed if Hit throws. That is also why the side was copied into s: erase
                // invalidates the old iterator.
                it = last ? sides.erase(it) : it + 1;
                Hit(c, 0, Side::Null, hitted, this);
                for (int i = 1; i <= offset; ++i) {
                    Hit(c, i, Utils::RotateSide(s, -2), hitted, this);
                    Hit(c, i, Utils::RotateSide(s, 2), hitted, this);
                }
            }
        } catch (const std::exception& e) {
            PieceProtocol::LogDestroyingError(e);
        }
    }
    co_yield engine::WaitSeconds{kTailTime};
    Slot::release(reserved);
}

bool CrossGrayBomb::IsCompatibleWith(const LevelRule* rule) const {
    return TapRuleOnly(rule);
}

// ---- HorVCrossGrayBomb

void HorVCrossGrayBomb::Initialize() {
    CrossGrayBomb::Initialize();
    // Objects already set are kept; the lookup by name only fills the gaps.
    if (!HObject) HObject = GetNode()->FindChild("HObject");
    if (!VObject) VObject = GetNode()->FindChild("VObject");
}

void HorVCrossGrayBomb::Reset() {
    CrossGrayBomb::Reset();
    // Makes the next use choose again; the base Reset has put Direction back to 0, which leaves
    // the choice to the level.
    chosen_ = false;
}

void HorVCrossGrayBomb::OnBegin() {
    // Calls IChip directly and so skips the sorting order that CrossGrayBomb::OnBegin sets.
    IChip::OnBegin();
    EnsureDirection();
}

void HorVCrossGrayBomb::ChooseDirection() {
    chosen_ = true;
    bool horizontalRay = true;
    // Direction 2 means vertical and any other value except 0 horizontal. At 0 the helper's
    // rocketDirection is read the same way, and if that is 0 too, or there is no helper, chance
    // decides.
    if (Direction == 2) {
        horizontalRay = false;
    } else if (Direction == 0) {
        const int setting = LevelHelper::Inst() ? LevelHelper::Inst()->rocketDirection : 0;
        if (setting == 0) {
            const float chance =
                LevelDesign::selected ? LevelDesign::selected->rocketHorizontalProbability : 0.5f;
            // With a probability of 0.7, a draw of 0.55 gives a horizontal ray and 0.85 a vertical
            // one.
            horizontalRay = engine::Random::Range(0.0f, 1.0f) <= chance;
        } else {
            horizontalRay = setting != 2;
        }
    }
    // Clears all eight flags first, so exactly two opposite rays remain whatever was set before.
    top = topRight = right = bottomRight = bottom = bottomLeft = left = topLeft = false;
    if (horizontalRay)
        right = left = true;
    else
        top = bottom = true;
    const size_t look = horizontalRay ? 0 : 1;
    // Entry 0 is the horizontal picture and entry 1 the vertical; if it is missing or empty the
    // current sprite stays.
    if (iconRenderer && look < icons.size() && !icons[look].empty()) iconRenderer->sprite = icons[look];
    if (engine::Node* h = HObject.Get()) h->SetActive(horizontalRay);
    if (engine::Node* v = VObject.Get()) v->SetActive(!horizontalRay);
}

void HorVCrossGrayBomb::sortingLayer(int layer) {
    // Attached to its first cell: the chip is on the board, its direction is due.
    EnsureDirection();
    const int chips = engine::SortingLayers::IdOf(kChipsLayer);
    for (auto* sprite : GetNode()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->sortingLayer = chips;
        sprite->sortingOrder = layer * 30 + 30;
    }
}

void HorVCrossGrayBomb::PlayDestroyCompleteEffect(Slot* at) {
    // Reads the left flag, so the direction must have been chosen by now. The sound below is the
    // same for both directions.
    const int row = left ? kTrailRow : kVerticalTrailRow;
    engine::Node* trail = PieceProtocol::PlayCue(row, kTrailTime, at ? at->GetNode() : nullptr, false, true);
    // Old trail points are cleared so that no streak is drawn from where the effect was before.
    if (trail)
        for (auto* renderer : trail->GetComponentsInChildren<engine::TrailRenderer>(true)) renderer->Clear();
    PieceProtocol::PlayCueSound(kTrailRow);
}

std::vector<Slot*> HorVCrossGrayBomb::GetExplodeScope() {
    // The base walk reads the side flags, which mean nothing until a direction is chosen.
    EnsureDirection();
    return CrossGrayBomb::GetExplodeScope();
}

engine::Routine HorVCrossGrayBomb::Destroying() {
    // This is a plain function, not a coroutine: the direction is settled at the call itself,
    // before the base routine it returns reads the flags.
    EnsureDirection();
    return CrossGrayBomb::Destroying();
}

}  // namespace Vexmor::GameCore
