/*
 * Keeps a countdown per colour of the contents named "SimpleChip" and reports it to the counters,
 * the cell scoring and the progress text. SetInfo fills the colour maps from the goal record and
 * subscribes to a static board event; OnSlotContentPrepareToDestroy then lowers the number of the
 * matching colour. That number drops before any icon flies, so IsComplete can answer true while an
 * icon is still in the air, but Control and the arrive event wait for the landing. OnKill takes
 * the subscription back.
 */
#include "level/ColorCollectionGoal.h"

#include <cctype>
#include <exception>
#include <stdexcept>

#include "board/ISlotContent.h"
#include "board/LevelDesign.h"
#include "board/LevelGoalInfo.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "core/EventManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "level/CollectionFlight.h"
#include "level/SessionInfo.h"
#include "level/TargetCounter.h"
#include "tables/Table.h"

using Vexmor::GameCore::ISlotContent;
using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::ItemColorUtils;
using Vexmor::GameCore::Project;

namespace {

// Builds an equal object-and-method pair on every call, so Contains and RemoveListener can match
// what AddListener stored.
engine::Delegate<void(ISlotContent*)> Listener(ColorCollectionGoal* goal) {
    return {goal, &ColorCollectionGoal::OnSlotContentPrepareToDestroy};
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters: std::tolower is undefined for negative values, which a plain char may
    // hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void ColorCollectionGoal::SetInfo(std::shared_ptr<LevelGoalInfo> record, SessionInfo* session) {
    ILevelGoal::SetInfo(record, session);
    // SetInfo can run more than once on a goal; a second subscription would count every destroyed
    // chip twice.
    if (!Project::onSlotContentPrepareToDestroy.Contains(Listener(this)))
        Project::onSlotContentPrepareToDestroy.AddListener(Listener(this));
    colorTarget.Clear();
    colorTotalTarget.Clear();
    colorUsedMove.Clear();
    // Without a record the maps stay empty, and IsComplete then answers true.
    if (!goalInfo) return;
    const std::int32_t n = (*goalInfo)["targetColorCount"].Int();
    for (std::int32_t i = 0; i < n; ++i) {
        const LevelParameter& p = (*goalInfo)["count_" + std::to_string(i)];
        // One parameter carries both the colour and the number wanted of it.
        ItemColor color = p.ItemColor;
        if (session) {
            const ItemColor* shown = session->colorMask.Find(p.ItemColor);
            if (!shown) {
                // No chip of that colour is ever dealt on this level, so it could never be collected.
                engine::Log::Warning("ColorCollectionGoal: colour " + std::string(ItemColorUtils::Name(p.ItemColor)) +
                                     " is not in play; left out");
                continue;
            }
            // From here on the goal works with the colour the session shows, not the one in the
            // record. If the mask turns colour A into B and the record wants 12 of A, the maps
            // hold B with 12, which is what the destroyed chips are compared with.
            color = *shown;
        }
        colorTarget.Set(color, p.Int());
        colorTotalTarget.Set(color, p.Int());
        // Zero means the colour has not been reported as finished; GetProgressInfo puts a move
        // number here later.
        colorUsedMove.Set(color, 0);
    }
}

void ColorCollectionGoal::OnKill() {
    // The event is a static member and does not end with the goal, so the goal has to unsubscribe
    // itself.
    Project::onSlotContentPrepareToDestroy.RemoveListener(Listener(this));
    colorCounters.Clear();
    ILevelGoal::OnKill();
}

// A colour the goal does not want gives 0, the same as one fully collected, so callers need no
// separate test for it.
std::int32_t ColorCollectionGoal::Remaining(ItemColor color) const {
    const std::int32_t* n = colorTarget.Find(color);
    return n ? *n : 0;
}

bool ColorCollectionGoal::IsComplete() {
    for (const auto& [color, n] : colorTarget)
        if (n > 0) return false;
    return true;
}

void ColorCollectionGoal::ShowValue(TargetCounter* counter) {
    // The counter itself tells which colour it stands for; counters of another kind are left
    // untouched.
    auto* colored = dynamic_cast<TargetCounterColor*>(counter);
    if (!colored) return;
    const std::int32_t n = Remaining(colored->color());
    if (n > 0)
        colored->ShowValue(std::to_string(n));
    else
        colored->Complete();
}

std::vector<TargetCounter*> ColorCollectionGoal::GetCurrentCounters(SessionInfo*, bool isTarget) {
    std::vector<TargetCounter*> out;
    // Only the target counters are remembered, because FlyIcon sends its icons to them. A call
    // without isTarget makes further counters and leaves the remembered ones alone.
    if (isTarget) colorCounters.Clear();
    for (const auto& [color, n] : colorTarget) {
        auto* c = NewCounter<TargetCounterColor>(counter);
        // A colour whose counter could not be made gets no entry in colorCounters, so its chips
        // are counted without a flight.
        if (!c) continue;
        c->color(color);
        if (isTarget) colorCounters.Set(color, c);
        out.push_back(c);
    }
    return out;
}

std::vector<TargetCounter*> ColorCollectionGoal::GetPreviewCounters(ILevelGoal* goal, const LevelDesign&,
                                                                    LevelGoalInfo& record, PreviewType type) {
    std::vector<TargetCounter*> out;
    // The current state comes from the live goal passed in, not from this object, which only
    // supplies the counter template.
    if (type == PreviewType::Current) {
        if (auto* other = dynamic_cast<ColorCollectionGoal*>(goal)) {
            for (const auto& [color, n] : other->colorTarget) {
                auto* c = NewCounter<TargetCounterColor>(counter);
                if (!c) continue;
                c->color(color);
                other->ShowValue(c);
                out.push_back(c);
            }
        }
        return out;
    }
    // In the other modes the index picks the colour: a count_2 of 15 gives a counter for
    // physiscalColors[2], showing 15 for a target preview and completed otherwise. Entries below 1
    // get no counter, and the loop also stops at the end of the colour list.
    const std::int32_t n = record["count"].Int();
    for (std::int32_t i = 0; i < n && i < static_cast<std::int32_t>(ItemColorUtils::physiscalColors.size()); ++i) {
        const std::int32_t wanted = record["count_" + std::to_string(i)].Int();
        if (wanted < 1) continue;
        auto* c = NewCounter<TargetCounterColor>(counter);
        if (!c) continue;
        c->color(ItemColorUtils::physiscalColors[static_cast<size_t>(i)]);
        if (type == PreviewType::Target)
            c->ShowValue(std::to_string(wanted));
        else
            c->Complete();
        out.push_back(c);
    }
    return out;
}

// Rates a cell 3 when its colour is still wanted and its current content can be destroyed, and 0
// in every other case, a null slot included.
std::int32_t ColorCollectionGoal::GetAssess(Vexmor::GameCore::Slot* slot) {
    if (!slot) return 0;
    const ItemColor color = slot->color();
    if (!ItemColorUtils::IsPhysicalColor(color) || Remaining(color) < 1) return 0;
    ISlotContent* top = slot->GetCurrentContent();
    return top && top->destroyable() ? 3 : 0;
}

// Writes the numbers still to collect, not the collected ones; a goal without colours gives "{}".
std::string ColorCollectionGoal::GetInfo() {
    std::string out = "{";
    bool first = true;
    for (const auto& [color, n] : colorTarget) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += ItemColorUtils::Name(color);
        out += "\":" + std::to_string(n);
    }
    return out + "}";
}

std::string ColorCollectionGoal::GetProgressInfo(std::int32_t usedMoves) {
    // Marks a finished colour with the move count of the first call that finds it at zero; later
    // calls keep that mark. The recorded move is therefore only as exact as the calls are
    // frequent.
    for (auto& [color, used] : colorUsedMove)
        if (Remaining(color) == 0 && used == 0) used = usedMoves;
    std::string out = "[";
    for (const auto& [color, n] : colorTarget) {
        const std::int32_t* total = colorTotalTarget.Find(color);
        const std::int32_t* used = colorUsedMove.Find(color);
        // An unfinished colour reports the current move count. With a total of 20, 5 remaining and
        // 7 moves used, the entry gets count 15 and move 7.
        const std::int32_t move = used && *used >= 1 ? *used : usedMoves;
        out += "{\"color\":" + std::string(ItemColorUtils::Name(color)) +
               ",\"count\":" + std::to_string((total ? *total : 0) - n) + ",\"move\":" + std::to_string(move) + "},";
    }
    out.pop_back();
    return out + "]";
}

void ColorCollectionGoal::OnSlotContentPrepareToDestroy(ISlotContent* content) {
    // The event passes contents of other kinds too; the node name picks out the plain chips.
    if (!content || content->GetNode()->Name() != "SimpleChip") return;
    const auto* colored = content->colored();
    if (!colored) return;
    const ItemColor color = colored->color();
    std::int32_t* remaining = colorTarget.Find(color);
    // Chips beyond the wanted number end here, so they earn no score from this goal and the number
    // never drops below zero.
    if (!remaining || *remaining < 1) return;
    if (auto* session = SessionInfo::current()) session->AddScorePoint(CollectScore(content->elementId));
    *remaining -= 1;
    // Without an effect the follow-up happens now; otherwise FlyIcon takes it over and it runs
    // through Arrived.
    if (collectionEffect.empty()) {
        Control();
        EventManager::Inst()->Fire(EventManagerType::ColorCollectionGoalArrive);
        return;
    }
    FlyIcon(content, color);
}

// Runs when the icon lands, or straight away when the flight could not be started.
void ColorCollectionGoal::Arrived() {
    Control();
    EventManager::Inst()->Fire(EventManagerType::ColorCollectionGoalArrive);
}

void ColorCollectionGoal::FlyIcon(ISlotContent* content, ItemColor color) {
    try {
        // The counter is absent if GetCurrentCounters has not stored one for this colour. The
        // exception leads to the same fallback as any other failure in the flight setup.
        const auto* target = colorCounters.Find(color);
        if (!target || !*target) throw std::runtime_error("no counter for the colour");
        const std::string icon = goalInfo ? GoalIconOf(goalInfo->goalId) : std::string();
        CollectionFlight flight;
        flight.from = ToCanvasPoint(content->GetNode()->Position());
        // The icon name is the goal's icon followed by the colour name in lower case: "chip_" and
        // "Red" would give "chip_red".
        flight.iconName = icon + Lower(ItemColorUtils::Name(color));
        flight.target = (*target)->TargetPosition();
        flight.tint = color;
        flight.onArrive = engine::Delegate<void()>(this, &ColorCollectionGoal::Arrived);
        flight.Launch();
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
        engine::Log::Warning(kEffectFailed);
        // The count has changed; the counters show it without the flight.
        Arrived();
    }
}
