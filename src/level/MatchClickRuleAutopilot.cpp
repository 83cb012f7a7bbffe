#include "board/Slot.h"
#include "level/MatchClickRule.h"
#include "level/MovesFinder.h"

void MatchClickRule::Control() {
    if (GetMode() != PlayingMode::Wait) return;
    // The best move whose tap the rule takes: the finder's groups may hold a colour bomb beside a lone
    // plain chip, and a tap on that chip would be refused again at every try.
    auto playable = [this](Slot* cell) {
        ISlotContent* content = cell ? cell->GetCurrentContent() : nullptr;
        if (!content) return false;
        return content->bomb() != nullptr || Matcher({}, cell).size() >= 2;
    };
    std::optional<Move> best;
    for (auto& group : MovesFinder::FindMoves()) {
        if (group.empty()) continue;
        Move move(std::move(group));
        if (!playable(move.clickSlot)) continue;
        if (!best || move.potential > best->potential) best = std::move(move);
    }
    if (best) StartRoutine(Match(best->clickSlot));
}
