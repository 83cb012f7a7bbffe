/*
 * Handles taps on special chips and the marks on those that touch one another. MatchBomb gathers
 * the joined cluster with MatcherBomb and looks in it for a pair of kinds from bombMixes. With a
 * pair and its template, the cluster is drawn together by CombineAnimator, PlayMixEffect shows the
 * opening and the emitted mix takes over; otherwise only the tapped chip is hit. Both paths spend
 * one move and keep matching set until the gravity lockers are empty, then set the mode to
 * Matching. A falling cluster ends the tap before either path.
 */
#include <algorithm>
#include <exception>
#include <string>

#include "assets/Res.h"
#include "board/Content.h"
#include "board/EffectManager.h"
#include "board/IChip.h"
#include "board/IChipMix.h"
#include "board/ISlotContent.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "board/SlotContentInterfaces.h"
#include "board/Utils.h"
#include "core/EventManager.h"
#include "core/RoutineManager.h"
#include "engine/Node.h"
#include "level/EffectSound.h"
#include "level/MatchBIHelper.h"
#include "level/MatchClickRule.h"
#include "level/SessionInfo.h"
#include "tables/Table.h"
#include "tables/TableEffectAndSound.h"

using namespace Vexmor::GameCore;

namespace {

// Start effects of the mixes the rule presents: row, time shown, wait before the mix starts.
struct MixPresentation {
    const char* name;
    int row;
    float shown;
    float wait;
};
// The wait is shorter than the time shown, so the mix starts while its effect is still visible:
// BigExplosionMix shows for 2.8 seconds but is activated after 2.08.
constexpr MixPresentation kPresentations[] = {
    {"BigExplosionMix", 52, 2.8f, 2.08f},
    {"CrossExplosionMix", 53, 2.5f, 0.1f},
    {"CrossBigExplosionMix", 54, 3.6f, 1.3f},
    {"FullScreenExplosionMix", 55, 5.0f, 1.94f},
};

std::string CueEffect(int row) {
    auto cue = Framework::Tables::TableEffectAndSound::Get(row);
    return cue && cue->effectName ? *cue->effectName : std::string();
}

// The local position is set after the parent, so it counts from the slot's centre. Without a slot
// the effect stays where it was made.
engine::Node* ShowOn(int row, float time, Slot* slot, engine::Vec3 local) {
    engine::Node* effect = EffectManager::ShowFightOnceEffect(CueEffect(row), time, true, -1, true);
    if (effect && slot) {
        effect->SetParent(slot->GetNode(), false);
        effect->SetLocalPosition(local);
        effect->SetLocalScale(engine::Vec3::One());
    }
    return effect;
}

// Returns a reference, so the empty name must be static; a temporary would be gone before the
// caller read it.
const std::string& NameOf(const IChip* chip) {
    static const std::string none;
    return chip && chip->GetNode() ? chip->GetNode()->Name() : none;
}

bool IsBomb(const ISlotContent* content) { return content && content->bomb(); }

}  // namespace

std::vector<Slot*> MatchClickRule::MatcherBomb(std::vector<Slot*> all, Slot* first) {
    // A start cell without a special chip returns the list unchanged.
    if (!first || !IsBomb(first->GetCurrentContent())) return all;
    std::vector<Slot*> out = std::move(all);
    std::function<void(Slot*)> visit = [&](Slot* cell) {
        out.push_back(cell);
        for (const auto& [side, near] : cell->nearSlot) {
            if (!Utils::IsStraight(side) || !near || !near->isActiveSlot) continue;
            // The result list also marks visited cells. Without this test two neighbours would
            // visit each other endlessly; cells passed in through all are skipped too.
            if (std::find(out.begin(), out.end(), near) != out.end()) continue;
            if (IsBomb(near->GetCurrentContent())) visit(near);
        }
    };
    visit(first);
    return out;
}

float MatchClickRule::PlayMixEffect(const std::string& mixName, Slot* slot) {
    Log("Start PlayMixEffect:{0}", mixName);
    float wait = 0;
    // A name missing from the table plays nothing and leaves the wait at 0, so the mix starts at
    // once.
    for (const auto& p : kPresentations) {
        if (mixName != p.name) continue;
        try {
            ShowOn(p.row, p.shown, slot, engine::Vec3::Zero());
            // Its delay of 1.5 seconds is longer than this mix's wait of 1.3, so the trails appear
            // about 0.2 seconds after the mix is activated.
            if (mixName == "CrossBigExplosionMix") StartRoutine(AddRocketLauntchEff(slot, 1.5f));
        } catch (const std::exception& e) {
            Log("Effect error:{0} ", e.what());
        }
        // Outside the try, so the sound plays even when the effect failed.
        PlayEffectSound(p.row);
        if (mixName == "FullScreenExplosionMix") TimeSheduler::Schedule(this, 0.8f, [] { PlayEffectSound(17); });
        wait = p.wait;
    }
    Log("Finish PlayMixEffect:{0},duration:{1}", mixName, wait);
    return wait;
}

engine::Routine MatchClickRule::AddRocketLauntchEff(Slot* slot, float delaySecond) {
    // The slot can disappear during the delay, so it is held as a Ref and tested afterwards.
    engine::Ref<Slot> at(slot);
    co_yield engine::WaitSeconds{delaySecond};
    if (!at) co_return;
    Project* project = Project::main();
    const float a = project ? project->slot_offset : 0.77f;
    // One trio is spaced up and down by one slot offset, the other left and right; both include
    // the centre, which therefore gets two effects.
    for (engine::Vec3 local : {engine::Vec3{0, -a, 0}, engine::Vec3{0, 0, 0}, engine::Vec3{0, a, 0}}) ShowOn(13, 2.1f, at.Get(), local);
    for (engine::Vec3 local : {engine::Vec3{a, 0, 0}, engine::Vec3{0, 0, 0}, engine::Vec3{-a, 0, 0}}) ShowOn(43, 2.1f, at.Get(), local);
}

// Works in two passes: it first lists the special chips that may take part, then looks for a
// listed neighbour of each. Listing first makes the result independent of board order.
void MatchClickRule::CheckIsChainEffect() {
    if (Slot::allActive.Empty() || GetMode() == PlayingMode::Bonus) return;
    std::vector<IChip*> listed;
    for (const auto& [at, cell] : Slot::allActive) {
        // The chip must be the cell's current content and of the Common generate type. Chips left
        // out keep the mark they have.
        IChip* chip = cell->chip();
        if (chip && chip == cell->GetCurrentContent() && IsBomb(chip) && chip->generateType == ISlotContent::GenerateType::Common)
            listed.push_back(chip);
    }
    for (IChip* chip : listed) {
        bool paired = false;
        for (const auto& [side, near] : chip->slot->nearSlot)
            if (Utils::IsStraight(side) && near && std::find(listed.begin(), listed.end(), near->chip()) != listed.end())
                paired = true;
        // Acts only on a change, so repeated calls neither add a second effect nor clear one
        // twice.
        if (paired && !chip->isHasBombChainEffect)
            chip->AddBombChainEffect();
        else if (!paired && chip->isHasBombChainEffect)
            chip->ClearBombChainEffect();
    }
}

// Runs one tap on a special chip from the cluster search to the end of the blast. Match has
// already checked the mode, the matching flag and the slot.
engine::Routine MatchClickRule::MatchBomb(Slot* slot) {
    engine::Ref<Slot> tapped(slot);
    SessionInfo* session = SessionInfo::current();
    bIMatch.totalBoostUsed += 1;
    LittleMatchCount = 0;
    if (session) session->beginGravity(true);

    std::vector<Slot*> bombArea = MatcherBomb({}, slot);
    Log("bombArea Count:{0}", bombArea.size());
    std::vector<IChip*> bombAreaChip;
    std::vector<ISlotContent*> contents;
    for (Slot* cell : bombArea) {
        ISlotContent* c = cell->GetCurrentContent();
        contents.push_back(c);
        if (auto* chip = dynamic_cast<IChip*>(c)) bombAreaChip.push_back(chip);
    }
    // Taken now, before any wait, because the mix path later removes the cluster's chips from
    // their cells.
    engine::Ref<IChip> bomb(dynamic_cast<IChip*>(slot->GetCurrentContent()));
    if (AreaIsFalling(bombArea)) {
        Log("bombArea invalid,reason:falling area");
        co_return;
    }
    EventManager::Inst()->Fire(EventManagerType::ClickBomb, std::any(slot));
    Log("bombMixes Count:{0}", bombMixes.size());

    // The first entry with both kinds in the cluster; the chip found for the first kind is left out
    // while the second is looked for.
    const BombMix* found = nullptr;
    // The order follows the entry's two names, not the tap; entries are tried in list order and
    // the first complete one wins.
    IChip* first = nullptr;
    IChip* second = nullptr;
    for (const BombMix& entry : bombMixes) {
        IChip* f = nullptr;
        IChip* s = nullptr;
        auto at = std::find_if(bombAreaChip.begin(), bombAreaChip.end(), [&](IChip* c) { return NameOf(c) == entry.firstBomb; });
        if (at != bombAreaChip.end()) {
            f = *at;
            // Taken out so that one chip cannot fill both places: an entry naming the same kind
            // twice needs two such chips.
            bombAreaChip.erase(at);
        }
        for (IChip* c : bombAreaChip)
            if (NameOf(c) == entry.secondBomb) {
                s = c;
                break;
            }
        // Put back at the end, so later entries and the hiding step still see the whole cluster.
        if (f) bombAreaChip.push_back(f);
        if (f && s) {
            Log("Find a mix");
            if (!entry.mix.empty()) Log("Find a mix,mix.mix.name:{0}", entry.mix);
            found = &entry;
            first = f;
            second = s;
            break;
        }
    }

    engine::Ref<IChipMix> chipMix;
    // An entry may name no mix; then, as when no pair is found, the tapped chip goes off alone.
    const std::string mixName = found ? found->mix : std::string();
    if (!mixName.empty()) {
        // A failed template is only logged. chipMix stays empty and the tap continues as a single
        // blast.
        try {
            chipMix = Content::Emit<IChipMix>(mixName, Content::ContentType::Mix);
        } catch (const std::exception& e) {
            Log("Mix template error:{0}", e.what());
        }
        if (!chipMix) Log("No mix template:{0}, the tapped chip goes off alone", mixName);
    }

    if (chipMix) {
        Log("Trigger Mix:{0}", mixName);
        combinating = true;
        matching = true;
        if (session) session->BurnMove();
        // Counted before the first wait, while the raw chip pointers are still valid; the Refs
        // below serve the steps after it.
        MatchBIHelper::GenerateMix(first, second, 1);
        engine::Ref<IChip> firstRef(first), secondRef(second);
        co_yield CombineAnimator(contents, slot, 0.3f, 7.5f);

        if (chipMix && tapped) chipMix->GetNode()->SetPosition(tapped->GetNode()->Position());
        const float w = tapped ? PlayMixEffect(mixName, tapped.Get()) : 0.0f;
        std::vector<engine::Ref<IChip>> hidden;
        // Takes every chip of the cluster, not just the chosen pair: with four joined chips, all
        // four are scored and removed.
        for (IChip* chip : bombAreaChip) hidden.emplace_back(chip);
        // All chips are moved 100 units aside before the next loop scores and hides the first of
        // them.
        for (auto& chip : hidden)
            if (chip) chip->GetNode()->SetPosition(chip->GetNode()->Position() + engine::Vec3{100, 0, 0});
        for (auto& chip : hidden) {
            if (!chip) continue;
            if (auto row = Table::MatchElement.Get(chip->elementId); row && session) session->AddScorePoint(row->destroyScore);
            Project::onSlotContentPrepareToDestroy.Invoke(chip.Get());
            chip->Hide();
        }
        // Called before the detach loop below empties the cells. The second kind's chip is passed
        // ahead of the first's.
        if (chipMix) chipMix->Prepare(secondRef.Get(), firstRef.Get(), bombArea, bomb.Get());
        // Off the board for good: their cells no longer hold them.
        for (auto& chip : hidden)
            if (chip && chip->slot) chip->slot->DetachContent(chip.Get());
        if (w > 0) co_yield engine::WaitSeconds{w};

        Log("Mix effect over");
        if (chipMix && chipMix->IsRegistered()) chipMix->Activate();
        combinating = false;
        co_yield engine::WaitFrame{};
        // A mix counts as finished when it is gone, unregistered or back in the pool. The pool
        // test is needed because a pooled object still exists, so the Ref alone would not show the
        // end.
        auto mixRuns = [chipMix] {
            return chipMix && chipMix->IsRegistered() && !Framework::Asset::Res::IsInPool(chipMix->GetNode());
        };
        while (mixRuns()) co_yield engine::WaitFrame{};
        while (!ISlotContent::gravityLockers.empty()) co_yield engine::WaitFrame{};
        Log("Finish Mix:{0}", mixName);
        // Released only after the mix has ended and the lockers are empty; combinating was cleared
        // earlier, right after the activation.
        matching = false;
        SetMode(PlayingMode::Matching);
        co_return;
    }

    Log("Explod Bomb,{0}", NameOf(bomb.Get()));
    matching = true;
    if (session) session->BurnMove();
    // Hits only the tapped slot; the other chips of the cluster are not touched here.
    slot->HitAndScore(HitReason::Matching, nullptr);
    // The chip joins the gravity lockers a frame after the hit; until then its destruction is under way.
    auto going = [bomb] { return bomb && bomb->IsRegistered() && bomb->destroying(); };
    while (going() || !ISlotContent::gravityLockers.empty()) co_yield engine::WaitFrame{};
    matching = false;
    SetMode(PlayingMode::Matching);
    Log("Finish Explod Bomb");
}
