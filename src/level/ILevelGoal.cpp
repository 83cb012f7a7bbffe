/*
 * Shared groundwork of the goals. A goal keeps references to its on-screen counters and, when its
 * subclass supplies a control event, redraws them as that event fires: Initialize subscribes,
 * Control redraws and ends the subscription once the goal is complete, and OnKill undoes both.
 * NewCounter links a counter to its goal but doesn't list it for updates; that takes a separate
 * SubsribeToUpdate call. The static helpers use no goal state.
 */
#include "level/ILevelGoal.h"

#include <algorithm>
#include <exception>

#include "assets/Res.h"
#include "board/Content.h"
#include "board/GameCamera.h"
#include "engine/Camera.h"
#include "board/ContentSound.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "level/TargetCounter.h"
#include "tables/Table.h"

void ILevelGoal::Initialize() {
    sound = GetComponent<Vexmor::GameCore::ContentSound>();
    control = GetControlEvent();
    // The flag keeps a second Initialize from adding the listener twice. A null event, as
    // IngredientsGoal gives, means no subscription at all.
    if (control && !subscribed_) {
        control->AddListener(engine::Delegate<void()>(this, &ILevelGoal::Control));
        subscribed_ = true;
    }
}

void ILevelGoal::OnKill() {
    Unsubscribe();
    counters.clear();
}

void ILevelGoal::Unsubscribe() {
    if (control && subscribed_) control->RemoveListener(engine::Delegate<void()>(this, &ILevelGoal::Control));
    subscribed_ = false;
}

void ILevelGoal::SetInfo(std::shared_ptr<LevelGoalInfo> record, SessionInfo*) { goalInfo = std::move(record); }

void ILevelGoal::SubsribeToUpdate(TargetCounter* counter) { counters.emplace_back(counter); }

void ILevelGoal::Control() {
    std::erase_if(counters, [](const engine::Ref<TargetCounter>& c) { return !c; });
    // A copy is walked, so a ShowValue that adds or drops counters can't invalidate the loop.
    for (auto& counter : std::vector<engine::Ref<TargetCounter>>(counters))
        if (counter && !counter->complete) ShowValue(counter.Get());
    // Checked after the redraw, so the counters show the final state before listening stops.
    if (IsComplete() && control) Unsubscribe();
}

template <class T>
T* ILevelGoal::NewCounter(const std::string& templateName) {
    using Vexmor::GameCore::Content;
    auto* counter = Content::GetInstance<T>(templateName, Content::ContentType::TargetCounter);
    if (counter) counter->mode = this;
    return counter;
}

template TargetCounter* ILevelGoal::NewCounter<TargetCounter>(const std::string&);
template TargetCounterColor* ILevelGoal::NewCounter<TargetCounterColor>(const std::string&);
template TargetCounterIngredient* ILevelGoal::NewCounter<TargetCounterIngredient>(const std::string&);

engine::Vec3 ILevelGoal::ToCanvasPoint(const engine::Vec3& world) {
    // The level screen's points are screen pixels: the board's point as its camera shows it.
    Vexmor::GameCore::GameCamera* cameras = Vexmor::GameCore::GameCamera::main();
    const engine::Camera* field = cameras ? cameras->fieldCamera.Get() : nullptr;
    // Without a board camera the point comes back unconverted; with one, only x and y change and z
    // is kept.
    if (!field) return world;
    const engine::Vec2 screen = field->WorldToScreenPoint(world);
    return {screen.x, screen.y, world.z};
}

std::int32_t ILevelGoal::CollectScore(std::int32_t elementId) {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    return row ? row->collectScore : 0;
}

// Finds out by taking a real instance and looking for the goal component; an exception counts as a
// missing template.
bool ILevelGoal::HasTemplate(const std::string& prefabName) {
    using Vexmor::GameCore::Content;
    engine::Node* node = nullptr;
    try {
        node = Content::GetInstance(prefabName, Content::ContentType::Goal);
    } catch (const std::exception& e) {
        engine::Log::Error("goal template " + prefabName + ": " + e.what());
        return false;
    }
    if (!node) return false;
    const bool isGoal = node->GetComponent<ILevelGoal>() != nullptr;
    // The instance goes back to the pool, where the board takes it from.
    if (!Framework::Asset::Res::Inited() || !Framework::Asset::Res::Recycle(node)) engine::Node::Destroy(node);
    return isGoal;
}

std::string ILevelGoal::GoalIconOf(std::int32_t elementId) {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    return row && row->goalIcon ? *row->goalIcon : std::string();
}
