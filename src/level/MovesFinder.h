#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vexmor::GameCore {
class Slot;
}

// One cell of a candidate move, valued by the session's goals.
class Unit final {
public:
    using Slot = Vexmor::GameCore::Slot;

    explicit Unit(Slot* slot);

    Slot* slot = nullptr;
    // Sum of every goal's assessment of the cell.
    std::int32_t potential = 0;

    // "Unit Coord:(x, y) Potential:p".
    std::string ToString() const;
};

// One candidate move: its cells, their units, its value and the cell to tap.
class Move final {
public:
    using Slot = Vexmor::GameCore::Slot;

    // Values the move and picks its tap cell.
    explicit Move(std::vector<Slot*> slots);

    Slot* clickSlot = nullptr;
    std::vector<Slot*> slots;
    std::vector<Unit> units;
    std::int32_t potential = 0;

    void Add(const Unit& unit);
    // "Move Count:n Potential:p".
    std::string ToString() const;
    static void DebugInfo(const std::string& title, const std::string& info);

    // A tap cell next to a special chip already on the board, so the new one can mix with it.
    void LookforFutureCombine();
    // The cell whose row and column hold the most goal value outside the move.
    void LookForDoubleRocketClickSlot();
    // The row with the most goal value outside the move; its first cell of the move.
    void LookforBigAssessRocketCreatePosition();

private:
    bool Contains(const Slot* slot) const;
};

// Lists every possible move of the board and picks the one of highest value.
class MovesFinder final {
public:
    using Slot = Vexmor::GameCore::Slot;

    static constexpr std::int32_t CreateDisco = 20;
    static constexpr std::int32_t CreateBomb = 10;
    static constexpr std::int32_t CreateRocket = 5;
    static constexpr std::int32_t CreateCombination = 15;
    static constexpr std::int32_t CreateMaybeCombination = 7;
    static constexpr std::int32_t ExplordBigCombination = 20;

    // Colour groups of two or more cells, then clusters of touching special chips.
    static std::vector<std::vector<Slot*>> FindMoves();
    // The first move of the highest value; none without groups.
    static std::optional<Move> GetBestMove();

    // The tap rule's flood fill without its plain-chip test: any coloured chip joins.
    static std::vector<Slot*> Matcher(std::vector<Slot*> all, Slot* first) { return Group(std::move(all), first, false); }
    // Flood fill of one colour through straight active neighbours from `first`, appended to `all`;
    // moving or doomed chips stop it, and with `plainChipsOnly` so does any chip that is not plain.
    static std::vector<Slot*> Group(std::vector<Slot*> all, Slot* first, bool plainChipsOnly);
    // Special chips joined through straight active neighbours.
    static std::vector<Slot*> MatcherBomb(std::vector<Slot*> all, Slot* first);

    // Sum of the session's goal assessments of the cell.
    static std::int32_t Assess(Slot* slot);
};
