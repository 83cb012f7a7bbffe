/*
 * Runs two boosters as coroutines that change the board and yield waits, so that the player sees
 * each step. AddBombBooster places one special chip and counts it on the level rule;
 * AddMoveBooster adds moves one at a time and then places its listed chips. Both place through
 * PlaceOnRandomChip and hand the result to ShowAdded, whose wait holds the routine until the
 * chip's clip is over. Field, session and rule are looked up when needed and may be null.
 */
#include "pieces/SingleUseBoosters.h"

#include <charconv>
#include <memory>

#include "board/ContentAnimator.h"
#include "board/EffectManager.h"
#include "board/FieldAssistant.h"
#include "board/ISlotContent.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "level/EffectSound.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "tables/Table.h"
#include "tables/TableEffectAndSound.h"

namespace Vexmor::GameCore {

namespace {

constexpr int kFrontBoosterCue = 5;
constexpr int kExtraMovesCue = 6;
constexpr int kPlacedSound = 100303;

LevelRule* Rule() {
    LevelSession* session = LevelSession::current();
    return session ? session->rule.Get() : nullptr;
}

// The text as a whole integer; nothing for anything else.
std::optional<int> ReadRow(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed, because from_chars stops at the first character it cannot use: "12"
    // gives 12, "12a" leaves a rest and gives nothing. Empty text, a leading space and a number
    // too large for int also give nothing.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Places the element on a random plain chip; null when nothing was placed.
ISlotContent* PlaceOnRandomChip(int elementId) {
    FieldAssistant* field = FieldAssistant::main();
    return field ? field->Add(elementId, nullptr, ItemColor::Unknown, HitReason::Unknown) : nullptr;
}

// Plays the new chip's "Add" clip with the cue's effect on it; the wait lasts while the chip animates.
std::shared_ptr<engine::WaitCondition> ShowAdded(ISlotContent* chip, int cue) {
    engine::Ref<ContentAnimator> animator = chip->animator;
    if (animator) animator->Play("Add");
    auto row = Framework::Tables::TableEffectAndSound::Get(cue);
    if (row && row->effectName)
        if (engine::Node* effect = EffectManager::ShowFightOnceEffect(*row->effectName, 1.0f, true, -1, true)) {
            effect->SetParent(chip->GetNode(), false);
            effect->SetLocalPosition(engine::Vec3::Zero());
            effect->SetLocalScale(engine::Vec3::One());
        }
    // The lambda holds its own reference to the animator, so it can outlive this call. Without an
    // animator the condition is false and the wait is over at once.
    return std::make_shared<engine::WaitWhile>([animator] { return animator && animator->IsPlaying(); });
}

}  // namespace

engine::Routine AddBombBooster::Logic() {
    FieldAssistant* field = FieldAssistant::main();
    if (!field || field->getRemainChipCount() == 0) co_return;
    auto& ids = Table::MatchElementId;
    LevelRule* rule = Rule();
    // Stays null when there is no rule; the chip is then placed without being counted.
    std::int32_t* counter = nullptr;
    if (matchElementId == ids.HorVGrayBomb())
        counter = rule ? &rule->bIMatch.boostRocket : nullptr;
    else if (matchElementId == ids.GrayBomb())
        counter = rule ? &rule->bIMatch.boostBomb : nullptr;
    else if (matchElementId == ids.DiscoBomb())
        counter = rule ? &rule->bIMatch.bootsDisco : nullptr;
    else
        co_return;
    ISlotContent* placed = PlaceOnRandomChip(matchElementId);
    // Counted before the result is looked at, so the use counts even if no chip was placed.
    if (counter) *counter += 1;
    if (!placed) co_return;
    if (!boosterSoundName.empty()) {
        if (auto row = ReadRow(boosterSoundName))
            PlayEffectSound(*row);
        else
            engine::Log::Error("AddBombBooster: the sound name \"" + boosterSoundName +
                               "\" is not an effect-and-sound row; no extra sound");
    }
    PlaySoundRow(kPlacedSound);
    co_yield ShowAdded(placed, kFrontBoosterCue);
}

engine::Routine AddMoveBooster::Logic() {
    // No moves, no division: the template gives nothing.
    intervalTime = movesCount > 0 ? totalTime / static_cast<float>(movesCount) : 0.f;
    co_yield engine::WaitSeconds{0.1};
    for (int i = 0; i < movesCount; ++i) {
        PlayEffectSound(kExtraMovesCue);
        // Fetched again in each round, because the session may have gone during the wait.
        if (SessionInfo* session = SessionInfo::current()) session->AddMove();
        co_yield engine::WaitSeconds{intervalTime};
    }
    co_yield engine::WaitSeconds{0.2};
    for (int id : bombIds) {
        ISlotContent* placed = PlaceOnRandomChip(id);
        // Once one chip finds no place, the remaining ids are dropped.
        if (!placed) co_return;
        // Waiting here makes the chips appear one after another.
        co_yield ShowAdded(placed, kExtraMovesCue);
    }
}

}  // namespace Vexmor::GameCore
