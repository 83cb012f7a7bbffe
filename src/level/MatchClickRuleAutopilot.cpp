#include "level/MatchClickRule.h"
#include "level/MovesFinder.h"

void MatchClickRule::Control() {
    if (GetMode() != PlayingMode::Wait) return;
    std::optional<Move> move = MovesFinder::GetBestMove();
    if (move && move->clickSlot) StartRoutine(Match(move->clickSlot));
}
