/*
 * Counts ingredient chips as they are destroyed and shows how many are still wanted. SetInfo loads
 * the count and subscribes to the project-wide destroyed event; each event goes through the
 * virtual OnContentDestroyed, which filters by size, and on to Collect. Collect adds score, moves
 * the counts and launches a flight whose arrival calls Control to redraw the counters. The event
 * belongs to Project and not to the goal, so OnKill has to take the listener off.
 */
#include "level/IngredientsGoal.h"

#include <exception>
#include <stdexcept>

#include "board/BoardSession.h"
#include "board/IChip.h"
#include "board/ISlotContent.h"
#include "board/LevelGoalInfo.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "level/CollectionFlight.h"
#include "level/SessionInfo.h"
#include "level/TargetCounter.h"
#include "tables/Table.h"

using Vexmor::GameCore::IChip;
using Vexmor::GameCore::ISlotContent;
using Vexmor::GameCore::Project;
using Vexmor::GameCore::Slot;

namespace {
// Builds the delegate the same way for adding, checking and removing, so that the three match.
engine::Delegate<void(ISlotContent*)> Listener(IngredientsGoal* goal, void (IngredientsGoal::*method)(ISlotContent*)) {
    return {goal, method};
}

// The ingredient chip a content is, or null.
IChip* Ingredient(ISlotContent* content) {
    auto* chip = dynamic_cast<IChip*>(content);
    return chip && chip->isIngredient() ? chip : nullptr;
}
}  // namespace

void IngredientsGoal::SetInfo(std::shared_ptr<LevelGoalInfo> record, SessionInfo* session) {
    ILevelGoal::SetInfo(record, session);
    auto listener = Listener(this, &IngredientsGoal::Destroyed);
    // Without this check a second SetInfo would make each ingredient count twice.
    if (!Project::onSlotContentDestroyed.Contains(listener)) Project::onSlotContentDestroyed.AddListener(listener);
    // With no record the count is 0, which IsComplete takes as reached.
    targetCount = totalCount = goalInfo ? (*goalInfo)["count"].Int() : 0;
    collectCount = 0;
}

void IngredientsGoal::OnKill() {
    Project::onSlotContentDestroyed.RemoveListener(Listener(this, &IngredientsGoal::Destroyed));
    _counter.Reset();
    ILevelGoal::OnKill();
}

void IngredientsGoal::ShowValue(TargetCounter* shown) {
    if (!shown) return;
    if (IsComplete())
        shown->Complete();
    else
        shown->ShowValue(std::to_string(targetCount));
}

std::vector<TargetCounter*> IngredientsGoal::GetCurrentCounters(SessionInfo*, bool isTarget) {
    auto* c = NewCounter<TargetCounter>(counter);
    if (!c) return {};
    if (isTarget) {
        // Only the target counter is remembered, as the place where Collect's flights land.
        _counter = c;
        if (auto* ingredient = dynamic_cast<TargetCounterIngredient*>(c)) ingredient->SetSprite(goalInfo ? goalInfo->goalId : 0);
    }
    return {c};
}

std::vector<TargetCounter*> IngredientsGoal::GetPreviewCounters(ILevelGoal* goal, const LevelDesign&,
                                                                LevelGoalInfo& record, PreviewType type) {
    auto* c = NewCounter<TargetCounter>(counter);
    if (!c) return {};
    switch (type) {
        case PreviewType::Target: c->ShowValue(std::to_string(record["count"].Int())); break;
        case PreviewType::Complete: c->Complete(); break;
        // The progress comes from the goal passed in, not from this one; for a goal of another
        // kind the counter keeps its template's look.
        case PreviewType::Current:
            if (auto* other = dynamic_cast<IngredientsGoal*>(goal)) other->ShowValue(c);
            break;
    }
    return {c};
}

std::string IngredientsGoal::GetInfo() {
    return "{" + std::to_string(goalInfo ? goalInfo->goalId : 0) + ":" + std::to_string(targetCount) + "}";
}

std::string IngredientsGoal::GetProgressInfo(std::int32_t usedMoves) {
    return "{\"id\":" + std::to_string(goalInfo ? goalInfo->goalId : 0) + ",\"count\":" + std::to_string(collectCount) +
           ",\"move\":" + std::to_string(usedMoves) + "}";
}

// Rates a slot 10 when an ingredient lies in the same column at a higher y, else 0. For y 2 on a
// board of height 9 it looks at y 3 to 8; without a session the height is 0 and so is the result.
std::int32_t IngredientsGoal::GetAssess(Slot* slot) {
    if (!slot) return 0;
    const auto* session = Vexmor::GameCore::BoardSession::current;
    const std::int32_t height = session ? session->designArea().height() : 0;
    for (std::int32_t y = slot->y() + 1; y < height; ++y) {
        Slot* const* above = Slot::allActive.Find({slot->x(), y});
        if (above && *above && (*above)->chip() && (*above)->chip()->isIngredient()) return 10;
    }
    return 0;
}

void IngredientsGoal::OnContentDestroyed(ISlotContent* content) {
    IChip* ingredient = Ingredient(content);
    // Big ingredients are left to BigIngredientsGoal, whose test is the reverse of this one.
    if (!ingredient || ingredient->bigSize()) return;
    Collect(content, false);
}

void BigIngredientsGoal::OnContentDestroyed(ISlotContent* content) {
    IChip* ingredient = Ingredient(content);
    if (!ingredient || !ingredient->bigSize()) return;
    Collect(content, true);
}

void IngredientsGoal::Collect(ISlotContent* content, bool) {
    if (auto* session = SessionInfo::current()) session->AddScorePoint(CollectScore(content->elementId));
    const engine::Vec3 at = ToCanvasPoint(content->GetNode()->Position());
    // The counts change before the flight, so IsComplete can be true while the counter still shows
    // the old number. Surplus ingredients take the count below 0: with a target of 3, a fourth
    // makes it -1, still complete.
    targetCount -= 1;
    collectCount += 1;
    try {
        // Thrown so that a missing counter takes the same fallback as a flight that fails to
        // launch.
        if (!_counter) throw std::runtime_error("no counter");
        CollectionFlight flight;
        flight.from = at;
        flight.iconName = goalInfo ? GoalIconOf(goalInfo->goalId) : std::string();
        flight.target = _counter->TargetPosition();
        flight.onArrive = engine::Delegate<void()>(static_cast<ILevelGoal*>(this), &ILevelGoal::Control);
        flight.Launch();
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
        // The count has changed; the counters show it without the flight.
        Control();
    }
}
