/*
 * Tracks a level goal met by destroying pieces of one kind. Setting the record subscribes to
 * project-wide events and loads the count; each matching piece about to be destroyed then lowers
 * the count, adds score and sends an icon to the counter. Killing the goal removes the
 * subscriptions and gives back the piece it kept for display. Completion follows one of two rules,
 * chosen by toDestroyAllTargets: the stored count, or a scan of the live pieces.
 */
#include "level/CollectionGoal.h"

#include <exception>
#include <stdexcept>

#include "assets/Res.h"
#include "board/Content.h"
#include "board/HitReason.h"
#include "board/ISlotContent.h"
#include "board/LevelDesign.h"
#include "board/LevelGoalInfo.h"
#include "board/Project.h"
#include "board/Slot.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "level/CollectionFlight.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "level/TargetCounter.h"
#include "tables/Table.h"

using Vexmor::GameCore::ILiveContent;
using Vexmor::GameCore::ISlotContent;
using Vexmor::GameCore::ItemColor;
using Vexmor::GameCore::Project;

namespace {
// Adding, testing and removing all build the delegate here, so they name the same object and
// method.
engine::Delegate<void(ISlotContent*)> DestroyListener(CollectionGoal* goal) {
    return {goal, &CollectionGoal::OnSlotContentPrepareToDestroy};
}
engine::Delegate<void()> IncreaseListener(CollectionGoal* goal) { return {goal, &CollectionGoal::OnSlotContentIncrease}; }
const char* const kEffectFailed = "collect effect  colorCounters is null";

void GiveBack(engine::Node* node) {
    // The asset pool gets the node first; if it is not up or refuses the node, the node is
    // destroyed, so it never lingers.
    if (!Framework::Asset::Res::Inited() || !Framework::Asset::Res::Recycle(node)) engine::Node::Destroy(node);
}
}  // namespace

std::int32_t CollectionGoal::goalId() const { return goalInfo ? goalInfo->goalId : 0; }

void CollectionGoal::SetInfo(std::shared_ptr<LevelGoalInfo> record, SessionInfo* session) {
    ILevelGoal::SetInfo(record, session);
    // Without this check a second SetInfo would subscribe twice and each piece would count double.
    if (!Project::onSlotContentPrepareToDestroy.Contains(DestroyListener(this)))
        Project::onSlotContentPrepareToDestroy.AddListener(DestroyListener(this));
    if (!Project::onSlotContentIncreate.Contains(IncreaseListener(this)))
        Project::onSlotContentIncreate.AddListener(IncreaseListener(this));
    // Both start equal; count then falls while totalCount stays as the mark that collectCount is
    // measured against.
    count = totalCount = goalInfo ? (*goalInfo)["count"].Int() : 0;
    collectCount = 0;
}

void CollectionGoal::OnKill() {
    // The delegates point at this goal, so they must be gone before it is.
    Project::onSlotContentPrepareToDestroy.RemoveListener(DestroyListener(this));
    Project::onSlotContentIncreate.RemoveListener(IncreaseListener(this));
    _counter.Reset();
    // The node is reached through the reference, so it is given back before the reference is
    // reset.
    if (ISlotContent* t = _target.Get()) GiveBack(t->GetNode());
    _target.Reset();
    ILevelGoal::OnKill();
}

std::int32_t CollectionGoal::GetElementCount(std::int32_t elementId) {
    return static_cast<std::int32_t>(
        ILiveContent::GetAll<ISlotContent>([elementId](ISlotContent* c) { return c->elementId == elementId; }).size());
}

// When all targets must go, the stored count plays no part: a matching piece that appears later
// makes the goal incomplete again. In that mode count may also fall below zero.
bool CollectionGoal::IsComplete() { return toDestroyAllTargets ? GetElementCount(goalId()) < 1 : count < 1; }

void CollectionGoal::ShowValue(TargetCounter* shown) {
    if (!shown) return;
    const std::int32_t v = toDestroyAllTargets ? GetElementCount(goalId()) : count;
    // Writing the value back brings count into line with the board scan, which GetInfo then
    // reports.
    count = v;
    if (v >= 1) {
        shown->ShowValue(std::to_string(v));
        return;
    }
    Project::OnSingleTargetReached.Invoke(TargetContent());
    shown->Complete();
}

// Makes the target piece on first need and reuses it afterwards. A failure is not remembered, so
// the next call tries again; callers must accept null.
ISlotContent* CollectionGoal::TargetContent() {
    if (_target || target.empty()) return _target.Get();
    using Vexmor::GameCore::Content;
    engine::Node* node = nullptr;
    try {
        node = Content::GetInstance(target, Content::ContentType::Feature);
    } catch (const std::exception& e) {
        engine::Log::Warning("CollectionGoal: target " + target + ": " + e.what());
    }
    if (!node) return nullptr;
    auto* piece = node->GetComponent<ISlotContent>();
    if (!piece) {
        engine::Log::Warning("CollectionGoal: target " + target + " is not a board piece");
        GiveBack(node);
        return nullptr;
    }
    // Kept off the board and out of the live list, so nothing counts or plays it.
    node->SetActive(false);
    node->SetParent(GetNode(), false);
    _target = piece;
    return piece;
}

std::vector<TargetCounter*> CollectionGoal::GetCurrentCounters(SessionInfo*, bool isTarget) {
    auto* c = NewCounter<TargetCounter>(counter);
    if (!c) return {};
    c->SetElementIcon(goalId());
    // Only the goal's own counter is kept, as the place where collected icons fly; preview
    // counters are not.
    if (isTarget) _counter = c;
    return {c};
}

std::vector<TargetCounter*> CollectionGoal::GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design,
                                                               LevelGoalInfo& record, PreviewType type) {
    auto* c = NewCounter<TargetCounter>(counter);
    if (!c) return {};
    c->SetElementIcon(record.goalId);
    switch (type) {
        case PreviewType::Target: {
            std::int32_t n = 0;
            // Counts slots of the design and not live pieces, so the preview needs no built board.
            // A slot holding the target adds one.
            if (toDestroyAllTargets) {
                for (const auto& s : design.slots)
                    if (s && s->HasContent(target)) ++n;
            } else {
                n = record["count"].Int();
            }
            c->ShowValue(std::to_string(n));
            break;
        }
        case PreviewType::Complete: c->Complete(); break;
        case PreviewType::Current:
            // The value comes from the goal passed in, not from this one; a goal of another type
            // leaves the counter without a value.
            if (auto* other = dynamic_cast<CollectionGoal*>(goal)) other->ShowValue(c);
            break;
    }
    return {c};
}

std::int32_t CollectionGoal::GetAssess(Vexmor::GameCore::Slot* slot) {
    if (!slot) return 0;
    bool holds = false;
    // The goal piece may lie at any depth in the slot, but the top content must be destroyable: a
    // goal piece under a destroyable cover still rates 3.
    for (auto* content : slot->Content()) holds = holds || (content && content->elementId == goalId());
    ISlotContent* top = slot->GetCurrentContent();
    return holds && top && top->destroyable() ? 3 : 0;
}

std::string CollectionGoal::GetInfo() { return "{" + std::to_string(goalId()) + ":" + std::to_string(count) + "}"; }

std::string CollectionGoal::GetProgressInfo(std::int32_t usedMoves) {
    // The finishing move is stored once: if the total is reached at move 12, a call at move 15
    // still reports 12. Until then the current move is reported.
    if (collectCount >= totalCount && whenFinish == 0) whenFinish = usedMoves;
    return "{\"id\":" + std::to_string(goalId()) + ",\"count\":" + std::to_string(collectCount) +
           ",\"move\":" + std::to_string(whenFinish >= 1 ? whenFinish : usedMoves) + "}";
}

void CollectionGoal::OnSlotContentPrepareToDestroy(ISlotContent* content) {
    if (!content) return;
    // With a fixed count, matching pieces beyond it are ignored and earn no score; when all
    // targets must go, they keep counting.
    if ((!toDestroyAllTargets && count < 1) || content->elementId != goalId()) return;
    count -= 1;
    collectCount += 1;
    if (auto* session = SessionInfo::current()) {
        // Scored outside the try below, so a failed flight costs no points.
        session->AddScorePoint(CollectScore(content->elementId));
        // A goal piece taken by a special counts for the match record.
        if (content->hitReason == Vexmor::GameCore::HitReason::BombExplosion && session->rule)
            session->rule->bIMatch.totalBoostTarget += 1;
    }
    try {
        if (!_counter) throw std::runtime_error("no counter");
        _counterPosition = _counter->TargetPosition();
        CollectionFlight flight;
        // Read now, while the piece still has its node and place on the board.
        flight.from = ToCanvasPoint(content->GetNode()->Position());
        flight.iconName = content->GetGoalIconName(GoalIconOf(goalId()), ItemColor::Unknown);
        flight.target = _counterPosition;
        // Control runs when the icon lands, so the shown value changes on arrival although count
        // has already dropped.
        flight.onArrive = engine::Delegate<void()>(static_cast<ILevelGoal*>(this), &ILevelGoal::Control);
        flight.Launch();
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
        engine::Log::Warning(kEffectFailed);
        // The count has changed; the counters show it without the flight.
        Control();
    }
}
