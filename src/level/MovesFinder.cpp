/*
 * Finds the groups that could be played on the board, values each and picks the best one with a
 * cell to tap. FindMoves collects the groups by flood fill, and GetBestMove turns each into a
 * Move, whose constructor does the whole valuation: the goals' worth of its own cells, a bonus for
 * size, then what the move would hit or set up. The constructor also chooses the tap cell, which
 * GetBestMove may still replace, or drop the move for. Without a current session every assessment
 * is zero and only the fixed bonuses rank the moves.
 */
#include "level/MovesFinder.h"

#include <algorithm>
#include <limits>
#include <map>

#include "board/IChip.h"
#include "board/ISlotContent.h"
#include "board/SimpleChip.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "board/Utils.h"
#include "engine/Log.h"
#include "level/ILevelGoal.h"
#include "level/SessionInfo.h"
#include "tables/Table.h"

using namespace Vexmor::GameCore;

namespace {

bool IsStraight(Side side) {
    return side == Side::Right || side == Side::Top || side == Side::Left || side == Side::Bottom;
}

bool Contains(const std::vector<Slot*>& list, const Slot* slot) {
    return std::find(list.begin(), list.end(), slot) != list.end();
}

// The current content is a chip only when it is the cell's chip.
bool Busy(const Slot* cell, const ISlotContent* content) {
    const IChip* chip = cell->chip();
    return chip && content == chip && (chip->otherMoving || chip->willbeDestroyed);
}

bool HitByMatchNextToIt(const ISlotContent* content) {
    // An element without a table row counts as not hit.
    auto row = Table::MatchElement.Get(content->elementId);
    return row && row->destroyType == 2;
}

// The special kinds by element: the rocket, the bomb and the colour bomb.
bool IsKind(const IChip* chip, int elementId) { return chip && chip->elementId == elementId; }
int RocketId() { return Table::MatchElementId.HorVGrayBomb(); }
int BombId() { return Table::MatchElementId.GrayBomb(); }
int DiscoId() { return Table::MatchElementId.DiscoBomb(); }

std::vector<Slot*> SpecialCells() {
    std::vector<Slot*> out;
    for (const auto& [at, slot] : Slot::allActive)
        if (ISlotContent* c = slot ? slot->GetCurrentContent() : nullptr; c && c->bomb()) out.push_back(slot);
    return out;
}

}  // namespace

// Returns zero without a session or a cell, so callers need not test for either.
std::int32_t MovesFinder::Assess(Slot* slot) {
    SessionInfo* session = SessionInfo::current();
    if (!session || !slot) return 0;
    std::int32_t sum = 0;
    for (const auto& goal : session->goals)
        if (goal) sum += goal->GetAssess(slot);
    return sum;
}

Unit::Unit(Slot* cell) : slot(cell), potential(MovesFinder::Assess(cell)) {
    engine::Log::Info("=============> Unit  :  " + std::to_string(potential));
}

std::string Unit::ToString() const {
    return "Unit Coord:" + (slot ? slot->position.ToString() : std::string("null")) +
           " Potential:" + std::to_string(potential);
}

void Move::Add(const Unit& unit) {
    units.push_back(unit);
    potential += unit.potential;
}

std::string Move::ToString() const {
    return "Move Count:" + std::to_string(units.size()) + " Potential:" + std::to_string(potential);
}

void Move::DebugInfo(const std::string& title, const std::string& info) {
    engine::Log::Info("=============> " + title + "  :  " + info);
}

bool Move::Contains(const Slot* slot) const { return ::Contains(slots, slot); }

Move::Move(std::vector<Slot*> cells) : slots(std::move(cells)) {
    for (Slot* cell : slots) Add(Unit(cell));
    const size_t n = units.size();
    // Only the highest bonus reached is given: a group of 8 gets CreateBomb and nothing for the
    // rocket.
    if (n >= 9)
        potential += MovesFinder::CreateDisco;
    else if (n >= 7)
        potential += MovesFinder::CreateBomb;
    else if (n >= 5)
        potential += MovesFinder::CreateRocket;
    if (slots.empty()) return;

    // The first cell, where the flood fill began, decides how the whole move is valued. If it has
    // no chip, none of the branches below applies and the tap cell is random.
    IChip* firstChip = slots.front()->chip();
    const bool plainFirst = dynamic_cast<SimpleChip*>(firstChip) != nullptr;
    const bool specialFirst = firstChip && firstChip->bomb();
    std::int32_t e = 0;
    if (plainFirst) {
        for (Slot* cell : slots) {
            for (const auto& [side, near] : cell->nearSlot) {
                if (!near) continue;
                ISlotContent* content = near->GetCurrentContent();
                if (!content) continue;
                engine::Log::Info("=======>:" + std::to_string(content->elementId));
                // A neighbour is counted once for each cell of the move that lists it, so one
                // worth 3 beside two cells adds 6.
                if (HitByMatchNextToIt(content)) e += MovesFinder::Assess(near);
            }
        }
        DebugInfo("simple chip，Side", std::to_string(e));
    } else if (n == 1 && (IsKind(firstChip, BombId()) || IsKind(firstChip, RocketId()))) {
        // A lone bomb or rocket is worth what its blast would reach among the pieces that a
        // neighbouring match also hits. The scope may hold null cells.
        for (Slot* cell : firstChip->bomb()->GetExplodeScope()) {
            ISlotContent* content = cell ? cell->GetCurrentContent() : nullptr;
            if (content && HitByMatchNextToIt(content)) e += MovesFinder::Assess(cell);
        }
        DebugInfo(IsKind(firstChip, BombId()) ? "gray bomb，Side" : "HorVCrossGrayBomb，Side", std::to_string(e));
    } else if (specialFirst && n >= 2) {
        auto holds = [this](int id) {
            return std::any_of(slots.begin(), slots.end(), [id](Slot* s) { return IsKind(s->chip(), id); });
        };
        // A flat value, whatever the size of the cluster. A cluster without a colour bomb or a
        // bomb gets nothing here and relies on its rows and columns below.
        if (holds(DiscoId()) || holds(BombId())) e = MovesFinder::ExplordBigCombination;
        DebugInfo("Bomb， Combine, Side", std::to_string(e));
    }
    potential += e;

    if (n >= 6 && plainFirst)
        LookforFutureCombine();
    else if (specialFirst)
        LookForDoubleRocketClickSlot();
    // LookforFutureCombine sets a tap cell whenever a special chip is on the board, so this runs
    // only for six plain cells on a board without one.
    if (!clickSlot && n == 6 && plainFirst) LookforBigAssessRocketCreatePosition();
    if (!clickSlot) clickSlot = Utils::GetRandom(slots);
}

// Tries three choices in falling order: a cell directly above or below a special chip, one beside
// it, then the nearest one. Only the first two add to the value, 15 and 7.
void Move::LookforFutureCombine() {
    clickSlot = nullptr;
    const std::vector<Slot*> specials = SpecialCells();
    if (specials.empty()) return;
    std::vector<std::int32_t> distance(slots.size(), std::numeric_limits<std::int32_t>::max());
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot* c = slots[i];
        for (Slot* b : specials) {
            // The distances are complete only if this loop finds no vertical neighbour, which is
            // the only case in which they are read.
            distance[i] = std::min(distance[i], c->position.FourSideDistanceTo(b->position));
            if (c->position == b->position + Side::Top || c->position == b->position + Side::Bottom) {
                clickSlot = c;
                potential += MovesFinder::CreateCombination;
                return;
            }
        }
    }
    for (Slot* c : slots)
        for (Slot* b : specials)
            if (c->position == b->position + Side::Left || c->position == b->position + Side::Right) {
                clickSlot = c;
                potential += MovesFinder::CreateMaybeCombination;
                return;
            }
    // Equal distances go to the earlier cell: 4, 2, 2 picks the second.
    const auto nearest = std::min_element(distance.begin(), distance.end());
    clickSlot = slots[static_cast<size_t>(nearest - distance.begin())];
}

void Move::LookForDoubleRocketClickSlot() {
    std::int32_t best = 0;
    for (Slot* c : slots) {
        std::int32_t sum = 0;
        for (const auto& [at, cell] : Slot::all) {
            // Cells of the move itself are left out because their units are already in the
            // potential.
            if (!cell || (at.x != c->position.x && at.y != c->position.y) || Contains(cell)) continue;
            sum += MovesFinder::Assess(cell);
        }
        // Starting from zero, a board with no goal value in reach leaves clickSlot unset, and the
        // constructor then picks at random.
        if (sum > best) {
            best = sum;
            clickSlot = c;
        }
    }
    DebugInfo("double rocket:", std::to_string(best));
    potential += best;
}

// Unlike the rocket search above, this looks at rows only and steers the tap without adding to the
// potential. With row sums of 4 and 9 the tap goes to the row worth 9.
void Move::LookforBigAssessRocketCreatePosition() {
    std::int32_t best = 0;
    for (Slot* c : slots) {
        const std::int32_t row = c->position.y;
        std::int32_t sum = 0;
        for (const auto& [at, cell] : Slot::all)
            if (cell && at.y == row && !Contains(cell)) sum += MovesFinder::Assess(cell);
        if (sum > best) {
            best = sum;
            for (Slot* first : slots)
                if (first->position.y == row) {
                    clickSlot = first;
                    break;
                }
        }
    }
    DebugInfo("create future rocket:", std::to_string(best));
}

// The result list doubles as the visited list, which ends the recursion and keeps a cell from
// being added twice. Cells passed in `all` therefore count as visited and the fill does not enter
// them from a neighbour.
std::vector<Slot*> MovesFinder::Group(std::vector<Slot*> all, Slot* first, bool plainChipsOnly) {
    if (!first) return all;
    // The search keeps its own list so that deep groups do not copy it at every step.
    std::vector<Slot*> out = std::move(all);
    auto visit = [&out, plainChipsOnly](auto& self, Slot* cell) -> void {
        ISlotContent* c = cell->GetCurrentContent();
        if (Busy(cell, c)) return;
        if (plainChipsOnly)
            if (IChip* chip = cell->chip(); chip && !chip->defaultContent()) return;
        const IColored* coloured = c ? c->colored() : nullptr;
        if (!coloured) return;
        out.push_back(cell);
        // Neighbours are compared with the colour of the cell they are reached from, not with that
        // of `first`.
        const ItemColor k = coloured->color();
        for (const auto& [side, near] : cell->nearSlot) {
            if (!IsStraight(side) || !near || !near->isActiveSlot || ::Contains(out, near)) continue;
            IChip* nearChip = near->chip();
            // A chip with a modifier cannot be joined from a neighbour; the starting cell is not
            // tested for this.
            if (!nearChip || nearChip->chipModifier()) continue;
            ISlotContent* nc = near->GetCurrentContent();
            const IColored* nearColour = nc ? nc->colored() : nullptr;
            if (!nearColour || !ItemColorUtils::IsMatchWith(nearColour->color(), k)) continue;
            self(self, near);
        }
    };
    visit(visit, first);
    return out;
}

std::vector<Slot*> MovesFinder::MatcherBomb(std::vector<Slot*> all, Slot* first) {
    if (!first) return all;
    std::vector<Slot*> out = std::move(all);
    auto visit = [&out](auto& self, Slot* cell) -> void {
        ISlotContent* c = cell->GetCurrentContent();
        // The test sits at the start of each visit, so a neighbour that is no special chip is
        // entered and left at once, and a start that is none returns `all` unchanged.
        if (!c || Busy(cell, c) || !c->bomb()) return;
        out.push_back(cell);
        for (const auto& [side, near] : cell->nearSlot) {
            if (!IsStraight(side) || !near || !near->isActiveSlot || ::Contains(out, near) || !near->chip()) continue;
            self(self, near);
        }
    };
    visit(visit, first);
    return out;
}

std::vector<std::vector<Slot*>> MovesFinder::FindMoves() {
    std::vector<std::vector<Slot*>> groups;
    // Takes the first candidate, searches from it and strikes the found cells off the list. With
    // A, B, C, D and a group of A and C, the next search starts at B.
    auto take = [&groups](std::vector<Slot*> candidates, auto&& search, size_t least) {
        while (!candidates.empty()) {
            Slot* first = candidates.front();
            std::vector<Slot*> group = search({}, first);
            // A busy start gives an empty group; it must be removed by hand or the loop would
            // never end.
            if (group.empty())
                candidates.erase(candidates.begin());
            else
                std::erase_if(candidates, [&group](Slot* s) { return ::Contains(group, s); });
            if (group.size() >= least) groups.push_back(std::move(group));
        }
    };
    std::vector<Slot*> coloured, specials;
    for (const auto& [at, slot] : Slot::allActive) {
        ISlotContent* c = slot ? slot->GetCurrentContent() : nullptr;
        if (!c) continue;
        if (c->colored() && !c->willbeDestroyed) coloured.push_back(slot);
        if (c->bomb()) specials.push_back(slot);
    }
    take(std::move(coloured), &MovesFinder::Matcher, 2);
    // A single special chip is a move on its own, while colours need two. Colour groups come
    // first, which also decides ties in GetBestMove.
    take(std::move(specials), &MovesFinder::MatcherBomb, 1);
    return groups;
}

namespace {

// Whether a tap on the cell makes a move: a special chip, or a plain chip in a plain group of two.
bool CanTap(Slot* cell) {
    IChip* chip = cell ? cell->chip() : nullptr;
    if (!chip || cell->GetCurrentContent() != chip) return false;
    if (chip->bomb()) return true;
    // The fill is run again from this cell with plain chips only: a chip whose matching neighbours
    // are all not plain ends up alone and cannot be tapped.
    return chip->defaultContent() && MovesFinder::Group({}, cell, true).size() >= 2;
}

// A group joined through coloured chips that are not plain: its tap cell is one the tap rule takes, so
// the autopilot never stands on a tap that does nothing; false when the group has none.
bool AimAtATappableCell(Move& move) {
    const bool plain = std::all_of(move.slots.begin(), move.slots.end(), [](Slot* s) {
        IChip* chip = s->chip();
        return chip && chip->defaultContent();
    });
    // The constructor's choice is kept if it can be tapped. A replacement below does not change
    // the potential.
    if (plain || CanTap(move.clickSlot)) return true;
    std::vector<Slot*> tappable;
    for (Slot* s : move.slots)
        if (CanTap(s)) tappable.push_back(s);
    if (tappable.empty()) return false;
    move.clickSlot = Utils::GetRandom(tappable);
    return true;
}

}  // namespace

// Each Move is built before the tap test because its constructor picks the cell to be tested. The
// strict comparison keeps the earlier of equals, and the result is empty when no group has a
// tappable cell.
std::optional<Move> MovesFinder::GetBestMove() {
    std::optional<Move> best;
    for (auto& group : FindMoves()) {
        if (group.empty()) continue;
        Move move(std::move(group));
        if (!AimAtATappableCell(move)) continue;
        if (!best || move.potential > best->potential) best = std::move(move);
    }
    return best;
}
