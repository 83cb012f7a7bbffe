/*
 * Puts hint sprites on the chips of each group large enough for a combination, and shows a tap tip
 * on the largest group. _StatusCheck waits for Slot::dirty, then rebuilds the hints: FindMoves
 * gathers the groups, ShowHelpers stores them in moves and hands each chip its sprite. The hinted
 * list remembers which chips were changed and biggestmove which ones carry the tip, so both can be
 * undone after the board has moved on.
 */
#include <algorithm>
#include <string>
#include <unordered_set>
#include <variant>

#include "board/IChip.h"
#include "board/ILiveContent.h"
#include "board/ISlotContent.h"
#include "board/SimpleChip.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "board/SpriteHelper.h"
#include "engine/Node.h"
#include "level/MatchClickRule.h"

using namespace Vexmor::GameCore;

engine::FieldOf<MatchClickRule> MatchClickRule::HelpersField() {
    engine::ComponentField f;
    f.name = "combinationHelpers";
    f.kind = engine::FieldKind::StringList;
    f.get = [](const engine::Component& c) {
        return engine::FieldValue(static_cast<const MatchClickRule&>(c).combinationHelpers);
    };
    // A value of another kind is ignored. The sprite tables are rebuilt at once, from the
    // combinations present at that moment.
    f.set = [](engine::Component& c, const engine::FieldValue& v) {
        const auto* names = std::get_if<std::vector<std::string>>(&v);
        if (!names) return;
        auto& rule = static_cast<MatchClickRule&>(c);
        rule.combinationHelpers = *names;
        rule.ApplyHelpers();
    };
    return {std::move(f)};
}

// The flat list holds six names per combination, one for each colour in enum order: index 8 is
// combination 1, colour 2. An empty name or a list that ends early leaves that colour without a
// hint.
void MatchClickRule::ApplyHelpers() {
    constexpr size_t kColours = 6;
    for (size_t r = 0; r < combinations.size(); ++r) {
        auto& helper = combinations[r].helper;
        helper.clear();
        for (size_t i = 0; i < kColours && r * kColours + i < combinationHelpers.size(); ++i)
            if (const std::string& name = combinationHelpers[r * kColours + i]; !name.empty())
                helper.push_back({static_cast<ItemColor>(i), name});
    }
}

engine::Routine MatchClickRule::_StatusCheck() {
    for (;;) {
        // While the target is reached the flag stays set, so the rebuild is put off rather than
        // lost.
        if (Slot::dirty && !targetIsReached) {
            HideTheBestHelper();
            ShowHelpers();
            Slot::dirty = false;
        }
        co_yield engine::WaitFrame{};
    }
}

std::vector<std::vector<Slot*>> MatchClickRule::FindMoves() {
    std::vector<Slot*> candidates;
    for (const auto& [at, slot] : Slot::allActive) {
        ISlotContent* c = slot ? slot->GetCurrentContent() : nullptr;
        if (c && c->colored() && !c->willbeDestroyed) candidates.push_back(slot);
    }
    // Candidates in order; the cells of a found group are taken out of the rest.
    std::unordered_set<Slot*> grouped;
    std::vector<std::vector<Slot*>> groups;
    for (Slot* first : candidates) {
        if (grouped.count(first)) continue;
        std::vector<Slot*> group = Matcher({}, first);
        grouped.insert(group.begin(), group.end());
        // Single cells are marked as grouped too, but make no move.
        if (group.size() > 1) groups.push_back(std::move(group));
    }
    CheckIsChainEffect();
    return groups;
}

void MatchClickRule::ShowHelpers() {
    HideHelpers();
    moves.emplace();
    for (const auto& group : FindMoves()) {
        std::vector<engine::Ref<ISlotContent>> contents;
        for (Slot* cell : group) contents.emplace_back(cell->GetCurrentContent());
        moves->push_back(std::move(contents));
    }
    for (const auto& group : *moves) {
        const auto size = static_cast<std::int32_t>(group.size());
        // The first combination that fits wins, so they must stand from the largest minCount down:
        // with 9, 7, 5 a group of 8 takes the 7.
        auto recipe = std::find_if(combinations.begin(), combinations.end(),
                                   [size](const Combination& c) { return size >= c.minCount; });
        if (recipe == combinations.end() || recipe->helper.empty()) continue;
        for (const auto& content : group) ShowHelper(content.Get(), &recipe->helper);
    }
}

void MatchClickRule::HideHelpers() {
    // Every live content goes back to its own sprite; only those given a hint sprite can show another.
    auto shown = std::move(hinted);
    hinted.clear();
    // A content may have gone since it was hinted, hence the test.
    for (const auto& content : shown)
        if (content) ShowHelper(content.Get(), nullptr);
}

void MatchClickRule::ShowHelper(ISlotContent* chip, const std::vector<SpriteInfo>* sprites) {
    if (!chip || !chip->GetNode()) return;
    std::string sprite;
    // A null list, or content that is not a SimpleChip, skips the lookup and passes the empty name
    // on.
    if (sprites && dynamic_cast<SimpleChip*>(chip)) {
        const IColored* coloured = chip->colored();
        auto it = std::find_if(sprites->begin(), sprites->end(),
                               [coloured](const SpriteInfo& s) { return coloured && s.color == coloured->color(); });
        // A colour without a sprite leaves the chip as it is and unrecorded.
        if (it == sprites->end()) return;
        sprite = it->sprite;
        hinted.emplace_back(chip);
    }
    for (SpriteHelper* helper : chip->GetNode()->GetComponentsInChildren<SpriteHelper>())
        helper->SetTeture(sprite);
}

void MatchClickRule::showTheBestHelper() {
    if (!moves || moves->empty()) return;
    // Among equal sizes the first stays: 3, 5, 5 gives the second group.
    const auto* largest = &moves->front();
    for (const auto& group : *moves)
        if (group.size() > largest->size()) largest = &group;
    biggestmove = *largest;
    for (const auto& content : biggestmove)
        if (content) content->ShowCanClickTip();
}

void MatchClickRule::HideTheBestHelper() {
    if (biggestmove.empty()) return;
    for (const auto& content : biggestmove)
        if (content) content->HideCanClickTip();
    biggestmove.clear();
}

engine::Routine MatchClickRule::SessionModes(PlayingMode mode) {
    if (mode != PlayingMode::TargetChecking) co_return;
    HideHelpers();
    HideTheBestHelper();
    co_yield engine::WaitFrame{};
}
