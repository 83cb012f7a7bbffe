/*
 * Plays or watches a level from a per-frame Step, which acts as a small state machine. Each call
 * first looks for the panels that settle the outcome, then finishes a tap begun on the call
 * before, then copies the session's figures, and last may press on a new target. A tap therefore
 * spans two calls, with pressed_ carrying the state between them. LargestGroup supplies the target
 * by asking the level's own match rule, and once the outcome leaves Playing, Step does nothing
 * more.
 */
#include "app/ScriptedPlayer.h"

#include <algorithm>

#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/ui/PointerInput.h"
#include "level/MatchClickRule.h"
#include "level/SessionInfo.h"
#include "screens/GameFailPanel.h"
#include "screens/GameStartPanel.h"
#include "screens/GameWinPanel.h"
#include "screens/ResultPanels.h"
#include "ui/UIManager.h"

using namespace Vexmor::GameCore;

std::vector<Slot*> ScriptedPlayer::LargestGroup() {
    SessionInfo* session = SessionInfo::current();
    auto* rule = session ? dynamic_cast<MatchClickRule*>(session->rule.Get()) : nullptr;
    std::vector<Slot*> best;
    if (!rule) return best;
    std::vector<Slot*> seen;
    for (const auto& [at, slot] : Slot::allActive) {
        if (!slot || std::find(seen.begin(), seen.end(), slot) != seen.end()) continue;
        IChip* chip = slot->chip();
        // The chip must be what the slot currently presents, so a slot whose current content is
        // something else is passed over.
        if (!chip || !dynamic_cast<IDefaultSlotContent*>(chip) || slot->GetCurrentContent() != chip) continue;
        std::vector<Slot*> group = rule->Matcher({}, slot);
        // Slots a match has returned are skipped later, falling groups included, so a group of
        // five need not be matched five times.
        seen.insert(seen.end(), group.begin(), group.end());
        if (group.size() >= 2 && group.size() > best.size() && !rule->AreaIsFalling(group)) best = group;
    }
    return best;
}

const char* ScriptedPlayer::OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Playing: break;
    }
    return "unfinished";
}

void ScriptedPlayer::Step() {
    if (outcome_ != Outcome::Playing) return;
    SessionInfo* session = SessionInfo::current();
    LevelRule* rule = session ? session->rule.Get() : nullptr;
    // The end panels open in the win and lose modes, and stay once the session has ended.
    const bool ending = !rule || rule->GetMode() == PlayingMode::YouWin || rule->GetMode() == PlayingMode::YouLose;
    // Without the started_ condition, a GameStartPanel open before the level first plays would be
    // read as a loss.
    if (UIManager* ui = ending && started_ ? UIManager::Inst() : nullptr) {
        if (ui->GetUI(GameWinPanel::kPath)) outcome_ = Outcome::Won;
        if (ui->GetUI(GameStartPanel::kPath) || ui->GetUI(GameRetryPanel::kPath)) outcome_ = Outcome::Lost;
        if (outcome_ != Outcome::Playing) return;
        // Skipping a panel that is already closing keeps GiveUp from being called again on each
        // frame of its closing.
        if (auto* fail = dynamic_cast<GameFailPanel*>(ui->GetUI(GameFailPanel::kPath)); fail && !fail->IsCloseing())
            fail->GiveUp();
    }

    // The return keeps the release and the next press in separate calls.
    if (pressed_) {
        engine::ui::PointerInput::InjectUp(engine::ui::PointerInput::Position());
        pressed_ = false;
        return;
    }
    // A non-null rule implies a non-null session, since the rule was read from it.
    if (!rule || !session->isPlaying()) return;
    started_ = true;
    movesUsed_ = rule->UsedMoves;
    movesTotal_ = rule->TotalMoves;
    score_ = session->GetScore();
    specialsMade_ = rule->bIMatch.MatchRocket + rule->bIMatch.MatchBomb + rule->bIMatch.MatchDisco;
    if (watchOnly_) return;
    ControlAssistant* control = ControlAssistant::main();
    if (!control || !control->IsControl()) return;
    if (rule->GetMode() != PlayingMode::Wait || rule->matching || rule->RemainMoves <= 0) return;
    // One tap per move: wait until the last one was spent.
    if (tappedAtMoves_ == rule->RemainMoves && ++framesSinceTap_ < 30) return;
    auto group = LargestGroup();
    // Without a group a special chip is the move.
    if (group.empty())
        for (const auto& [at, slot] : Slot::allActive)
            if (slot && dynamic_cast<IBomb*>(slot->GetCurrentContent())) {
                group.push_back(slot);
                break;
            }
    if (group.empty()) return;
    Slot* target = group.front();
    const engine::Vec3 world = target->GetNode()->Position();
    const engine::Vec2 screen =
        control->controlCamera ? control->controlCamera->WorldToScreenPoint(world) : engine::Vec2{world.x, world.y};
    engine::ui::PointerInput::InjectDown(screen);
    pressed_ = true;
    tappedAtMoves_ = rule->RemainMoves;
    framesSinceTap_ = 0;
    ++taps_;
}
