/*
 * Carries a tap from the screen to the board. Control finds the slot under the point and starts
 * Match, which refuses the tap, hands a special chip to MatchBomb, or hits the matched group and
 * spends a move. When a recipe fits, CombineAnimator flies the group's plain chips into the tapped
 * slot and the special chip is added there. The matching flag stays set across the waits and, with
 * the Wait mode, keeps a second tap out. The remaining methods look for possible moves and choose
 * colours for new chips.
 */
#include "level/MatchClickRule.h"

#include <algorithm>
#include <exception>
#include <string>

#include "board/EffectManager.h"
#include "board/FieldAssistant.h"
#include "board/IChip.h"
#include "board/ISlotContent.h"
#include "board/Project.h"
#include "board/ScoreEffect.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "board/Utils.h"
#include "core/EventManager.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "level/EffectSound.h"
#include "level/MatchBIHelper.h"
#include "level/MoveAnimator.h"
#include "level/MovesFinder.h"
#include "level/SessionInfo.h"
#include "tables/Table.h"

using namespace Vexmor::GameCore;

namespace {

const char* const kSynthesisEffect = "Match3Submodule/Export/Match/levelprefabs/MatchEffect/PropsSynthesis-FX";
const char* const kGlowEffect = "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/SimpleChipGlow-FX";

bool IsStraight(Side side) {
    return side == Side::Right || side == Side::Top || side == Side::Left || side == Side::Bottom;
}

// A plain chip is known by its node's exact name, so renaming that node would keep the chip out of
// the recipe counts and the combining animation.
bool IsPlainChip(const ISlotContent* content) {
    return content && content->GetNode() && content->GetNode()->Name() == "SimpleChip";
}

std::string ContentText(const ISlotContent* content) {
    if (!content) return "null";
    return content->GetNode() ? content->GetNode()->Name() : "content";
}

// May be null; callers test it and fall back to their own numbers or skip the step.
Project* Settings() { return Project::main(); }

engine::SpriteRenderer* IconOf(IChip* chip) {
    engine::Node* icon = chip->IconRenderer.Get();
    return icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// Flattens the recipes into one int list and back. The list 12, 5, 13, 7 stands for element 12
// from 5 chips and element 13 from 7.
engine::FieldOf<MatchClickRule> MatchClickRule::CombinationsField() {
    engine::ComponentField f;
    f.name = "combinations";
    f.kind = engine::FieldKind::IntList;
    f.get = [](const engine::Component& c) {
        std::vector<int> pairs;
        for (const auto& recipe : static_cast<const MatchClickRule&>(c).combinations) {
            pairs.push_back(recipe.combinationElementId);
            pairs.push_back(recipe.minCount);
        }
        return engine::FieldValue(pairs);
    };
    f.set = [](engine::Component& c, const engine::FieldValue& v) {
        const auto* pairs = std::get_if<std::vector<int>>(&v);
        // A value of another type leaves the recipes as they are.
        if (!pairs) return;
        auto& list = static_cast<MatchClickRule&>(c).combinations;
        list.clear();
        // The bound i + 1 drops an unpaired last number: five numbers give two recipes.
        for (size_t i = 0; i + 1 < pairs->size(); i += 2) {
            Combination recipe;
            recipe.combinationElementId = (*pairs)[i];
            recipe.minCount = (*pairs)[i + 1];
            list.push_back(recipe);
        }
        // The rebuilt recipes start with empty helper lists, so their hint sprites have to be
        // given again.
        static_cast<MatchClickRule&>(c).ApplyHelpers();
    };
    return {std::move(f)};
}

void MatchClickRule::Initialize() {
    // Match keeps this flag set while it waits; a value left over from a routine that was cut
    // short would refuse every tap.
    matching = false;
    // Without project settings the rule keeps the mixes it already has.
    if (Project* project = Settings()) bombMixes = project->bombMixes;
    LevelRule::Initialize();
}

void MatchClickRule::OnKill() {
    matching = false;
    LevelRule::OnKill();
}

void MatchClickRule::Control(bool isBegan, bool, bool IsOverUI, engine::Vec2 point) {
    if (!isBegan || IsOverUI) return;
    engine::Node* under = engine::Physics2D::OverlapPoint(point);
    // Stored before the null test, so a press on empty space clears the previous hit.
    hit = under;
    if (!under) return;
    Slot* slot = under->GetComponent<Slot>();
    if (!slot) return;
    StartRoutine(Match(slot));
}

engine::Routine MatchClickRule::Match(Slot* slot) {
    // A weak handle for the check after the animation, when the raw pointer may no longer be
    // valid.
    engine::Ref<Slot> target(slot);
    // Both tests are needed: the mode can still be Wait while an earlier Match is in its
    // animation, because SetMode is called only at the end.
    if (GetMode() != PlayingMode::Wait || matching) {
        Log("Match Fail,PlayingMode:{0},matching:{1}", PlayingModeName(GetMode()), matching);
        co_return;
    }
    ISlotContent* current = slot->GetCurrentContent();
    const bool occupied = Slot::IsOccupied(slot);
    if (occupied || !current) {
        Log("Match Fail,Slot IsOccupied:{0}", occupied);
        Log("Match Fail,Slot CurrentContent is {0}", ContentText(current));
        co_return;
    }
    if (IBlock* block = slot->block()) {
        Log("Match Fail,for click block");
        block->InvalidClick();
        co_return;
    }
    // Fired before the checks below, so listeners also hear of taps that end in InvalidClick. The
    // std::any holds a Slot*, the exact type a listener must cast to.
    EventManager::Inst()->Fire(EventManagerType::ClickSlot, std::any(slot));
    if (auto* chip = dynamic_cast<IChip*>(current); chip && (chip->otherMoving || chip->falling || chip->willbeDestroyed)) {
        current->InvalidClick();
        co_return;
    }
    // Special chips leave here, before the group search; MatchBomb spends the move and manages the
    // flags itself.
    if (dynamic_cast<IBomb*>(current)) {
        co_yield MatchBomb(slot);
        co_return;
    }
    std::vector<Slot*> group = Matcher({}, slot);
    // A group needs at least two cells; a lone chip costs no move.
    if (group.size() <= 1) {
        current->InvalidClick();
        co_return;
    }
    // A group with a falling chip is dropped before any move is spent, and without InvalidClick.
    if (AreaIsFalling(group)) co_return;

    if (group.size() <= 4)
        PlayEffectSound(39);
    else
        LittleMatchCount = 0;
    SessionInfo* session = SessionInfo::current();
    if (session) {
        session->beginGravity(true);
        session->BurnMove();
    }
    // Nothing above yields on this path after the test of matching, so no other tap can slip in
    // between the test and this line.
    matching = true;
    Log("Start SimpleChip Destroy or Combine");

    // Only plain chips count towards a recipe and take part in the animation, though every cell of
    // the group is hit below.
    std::vector<ISlotContent*> plain;
    for (Slot* cell : group)
        if (ISlotContent* c = cell->GetCurrentContent(); IsPlainChip(c)) plain.push_back(c);

    std::int32_t combinationResult = -1;
    // List order decides, so larger recipes must stand first. With least counts 9, 7 and 5, seven
    // chips take the second recipe; with 5 in front, they would take that one.
    for (const Combination& recipe : combinations) {
        if (!recipe.IsSuitable(plain)) continue;
        combinationResult = recipe.combinationElementId;
        // Marked before the hits below, so that Hit already finds the contents in their combining
        // state.
        for (ISlotContent* c : plain) c->combinating = true;
        auto& ids = Table::MatchElementId;
        if (combinationResult == ids.HorVGrayBomb()) {
            bIMatch.MatchRocket += 1;
            MatchBIHelper::GenerateBomb(MatchBIHelper::MatchBIType::rocket, 1);
        } else if (combinationResult == ids.GrayBomb()) {
            bIMatch.MatchBomb += 1;
            MatchBIHelper::GenerateBomb(MatchBIHelper::MatchBIType::bomb, 1);
        } else if (combinationResult == ids.DiscoBomb()) {
            bIMatch.MatchDisco += 1;
            MatchBIHelper::GenerateBomb(MatchBIHelper::MatchBIType::discobomb, 1);
        }
        break;
    }
    combinating = true;
    // The colour is read before the group is hit; the new special chip is later added with it. A
    // group without plain chips gives Unknown.
    const IColored* first = plain.empty() ? nullptr : plain.front()->colored();
    const ItemColor contentColor = first ? first->color() : ItemColor::Unknown;

    // The hits' results are added up and shown as one number at the tapped slot.
    int sum = 0;
    for (Slot* cell : group) sum += cell->Hit(HitReason::Matching, nullptr);
    ScoreEffect::ShowScore(slot->GetNode()->Position(), sum, slot->color(), 1);

    // Still -1 when no recipe fitted. The mode leaves Wait before matching is released, so taps
    // stay refused throughout.
    if (combinationResult < 1) {
        combinating = false;
        SetMode(PlayingMode::Matching);
        matching = false;
        co_return;
    }
    Log("start combination effect:{0}", combinationResult);
    Project* project = Settings();
    const float size = project ? project->chip_mix_turnbig_time : 0.2f;
    const float step = project ? project->chip_mix_turnbig_gap : 30.0f;
    co_yield CombineAnimator(plain, slot, size, step);

    // The slot may have gone during the animation; the flags are still released, but nothing is
    // added.
    if (!target) {
        combinating = false;
        matching = false;
        co_return;
    }
    ISlotContent* made = nullptr;
    if (FieldAssistant* field = FieldAssistant::main())
        made = field->Add(combinationResult, slot, contentColor, HitReason::Unknown);
    // The effect is decoration: if it throws, the error is logged and the routine goes on to
    // release its flags and change the mode.
    try {
        IChip* chip = slot->chip();
        engine::Node* effect = EffectManager::ShowFightOnceEffect(kSynthesisEffect, 1.0f, true, -1, true);
        if (effect && chip) {
            effect->SetParent(chip->GetNode(), false);
            effect->SetLocalPosition({0, 0, 0});
            effect->SetLocalScale(engine::Vec3::One());
        }
    } catch (const std::exception& e) {
        Log("Play Combination Effect fail :{0}", e.what());
    }
    PlayEffectSound(11);
    // The cast fixes the type stored in the std::any: a listener must ask for ISlotContent*, not
    // IChip*.
    EventManager::Inst()->Fire(EventManagerType::CombineBomb, std::any(static_cast<ISlotContent*>(slot->chip())));
    (void)made;
    Log("finish combination effect:{0}", combinationResult);
    combinating = false;
    SetMode(PlayingMode::Matching);
    matching = false;
}

std::vector<Slot*> MatchClickRule::Matcher(std::vector<Slot*> all, Slot* first) {
    return MovesFinder::Group(std::move(all), first, true);
}

// Empty cells and contents that are not chips never count as falling. MatchBomb applies the same
// test to its cluster.
bool MatchClickRule::AreaIsFalling(const std::vector<Slot*>& area) const {
    for (Slot* cell : area)
        if (auto* chip = dynamic_cast<IChip*>(cell->GetCurrentContent()); chip && chip->falling) return true;
    return false;
}

// Works in two stages: a short spread away from the slot, frame by frame, then a tweened flight
// into it. The slot is read only before the first wait, so its later removal does no harm here.
engine::Routine MatchClickRule::CombineAnimator(std::vector<ISlotContent*> content, Slot* slot, float size, float step) {
    // Held as Refs because contents can disappear between frames; each later use tests them again.
    std::vector<engine::Ref<ISlotContent>> items(content.begin(), content.end());
    const engine::Vec3 t = slot->GetNode()->Position();
    std::vector<engine::Vec3> from, spread;
    for (auto& item : items) {
        // A content without a slot starts at the centre, so its spread is zero and it stays there.
        engine::Vec3 p = item && item->slot ? item->slot->GetNode()->Position() : t;
        from.push_back(p);
        // Pushes each content outwards by a share of its distance: with the centre at 0, a chip at
        // 1 and size 0.2, it moves to 1.2.
        spread.push_back(p + (p - t) * size);
        if (auto* chip = dynamic_cast<IChip*>(item.Get()))
            if (auto* icon = IconOf(chip)) icon->sortingOrder = 1000;
    }
    float progress = 0;
    float speed = step;
    for (;;) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] && items[i]->GetNode()) items[i]->GetNode()->SetPosition(engine::Lerp(from[i], spread[i], progress));
        // Tested after the positions are set, so the full spread is reached before the loop ends.
        if (progress >= 1) break;
        progress = std::min(1.0f, progress + static_cast<float>(engine::Time::DeltaTime()) * speed);
        // A step of 3 or more stays constant: 30 takes about 1/30 second, 7.5 about 0.13. A
        // smaller step serves for the first frame only, then the speed is 2, so the loop always
        // advances.
        speed = speed - 1 < 2 ? 2 : step;
        co_yield engine::WaitFrame{};
    }
    Project* project = Settings();
    const float w = project ? project->chip_mix_waiting_time : 0.32f;
    // The glow belongs to calls made with the project's own size and step, as Match makes them.
    // Without a project there is none.
    const bool glow = project && size == project->chip_mix_turnbig_time && step == project->chip_mix_turnbig_gap;
    for (auto& item : items) {
        if (!item || !item->GetNode()) continue;
        if (auto* chip = dynamic_cast<IChip*>(item.Get()))
            if (auto* icon = IconOf(chip)) icon->sortingOrder += 100;
        if (glow) {
            if (engine::Node* effect = EffectManager::ShowFightOnceEffect(kGlowEffect, w - 0.1f, true, -1, false)) {
                effect->SetParent(item->GetNode(), false);
                effect->SetLocalPosition({0, 0, 0});
                effect->SetLocalScale(engine::Vec3::One());
                if (engine::Node* sprite = effect->FindChild("GlowSprite"))
                    if (auto* r = sprite->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = 99;
            }
        }
        // Match refuses taps on a chip with this mark, so the flying contents cannot start another
        // match.
        item->otherMoving = true;
        auto tween = engine::TweenMove(*item->GetNode(), t, w);
        if (MoveAnimator* animator = MoveAnimator::main(); animator && !animator->CombineCurve.Empty())
            tween.Easing(animator->CombineCurve);
    }
    // Lasts as long as the tweens, so the caller resumes when the contents should have arrived.
    co_yield engine::WaitSeconds{w};
}

// Stops at the first plain chip without a modifier that has a plain straight neighbour of matching
// colour. Two touching chips are enough, as in Match.
bool MatchClickRule::IsThereAnyMoves() {
    auto plainChip = [](Slot* s) -> IChip* {
        IChip* chip = s ? s->chip() : nullptr;
        return chip && dynamic_cast<IDefaultSlotContent*>(chip) ? chip : nullptr;
    };
    for (const auto& [at, slot] : Slot::allActive) {
        IChip* chip = plainChip(slot);
        if (!chip || chip->chipModifier()) continue;
        const ItemColor colour = slot->color();
        if (!ItemColorUtils::IsMatchableColor(colour)) continue;
        for (const auto& [side, near] : slot->nearSlot)
            if (IsStraight(side) && near && plainChip(near) && ItemColorUtils::IsMatchWith(near->color(), colour))
                return true;
    }
    return false;
}

// A special chip can be tapped on its own, so a single one counts as a solution even when no
// colours match.
bool MatchClickRule::IsThereAnySolutions() {
    if (IsThereAnyMoves()) return true;
    for (auto* content : ILiveContent::all)
        if (dynamic_cast<IBomb*>(content)) return true;
    return false;
}

std::optional<std::vector<ItemColor>> MatchClickRule::ColorGeneration(const std::vector<ItemColor>& colors,
                                                                      const NeighbourColors& neighbours,
                                                                      GenerationType type) {
    switch (type) {
        case GenerationType::AllUnkonwn: {
            std::vector<ItemColor> out;
            // A colour is kept when no straight neighbour matches it. If every colour is taken,
            // the result is an empty list, not nullopt.
            for (ItemColor c : colors) {
                bool taken = false;
                for (const auto& [side, n] : neighbours)
                    if (IsStraight(side) && ItemColorUtils::IsMatchWith(n, c)) taken = true;
                if (!taken) out.push_back(c);
            }
            return out;
        }
        case GenerationType::EvenSlots:
        case GenerationType::OddSlots: {
            // Falls back to the neighbours' colours, each added once and diagonals included,
            // unlike the case above. With no colours at all the result is an empty list.
            std::vector<ItemColor> pool = colors;
            if (pool.empty())
                for (const auto& [side, n] : neighbours)
                    if (std::find(pool.begin(), pool.end(), n) == pool.end()) pool.push_back(n);
            if (pool.empty()) return std::vector<ItemColor>{};
            return std::vector<ItemColor>{Utils::GetRandom(pool)};
        }
        // Leaves the switch for the nullopt below, which a caller can tell apart from an empty
        // list.
        case GenerationType::EvenFinal: break;
    }
    return std::nullopt;
}
