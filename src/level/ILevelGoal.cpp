#include "level/ILevelGoal.h"

#include <algorithm>

#include "board/Content.h"
#include "assets/AssetLoaderUtils.h"
#include "board/ContentSound.h"
#include "pieces/CollectionEffect.h"
#include "screens/LevelStart.h"
#include <stdexcept>
#include "screens/TargetCounter.h"
#include "tables/Table.h"

void ILevelGoal::Initialize() {
    sound = GetComponent<Vexmor::GameCore::ContentSound>();
    control = GetControlEvent();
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
    for (auto& counter : std::vector<engine::Ref<TargetCounter>>(counters))
        if (counter && !counter->complete) ShowValue(counter.Get());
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
    // The board and the level screen share one world until the board camera places them apart.
    return world;
}

std::int32_t ILevelGoal::CollectScore(std::int32_t elementId) {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    return row ? row->collectScore : 0;
}

std::string ILevelGoal::GoalIconOf(std::int32_t elementId) {
    auto row = Framework::Tables::TableMatchElement::Get(elementId);
    return row && row->goalIcon ? *row->goalIcon : std::string();
}

Vexmor::GameCore::CollectionEffect* ILevelGoal::EmitCollectionEffect(const engine::Vec3& canvasPoint,
                                                                      const std::string& iconName) {
    LevelStart* start = LevelStart::main();
    if (!start || !start->levelUI) throw std::runtime_error("no level screen");
    auto* effect = Vexmor::GameCore::Content::Emit<Vexmor::GameCore::CollectionEffect>(
        "CommonCollectionEffect", Vexmor::GameCore::Content::ContentType::CollectionEffect);
    if (!effect) throw std::runtime_error("no collection effect template");
    engine::Node* node = effect->GetNode();
    node->SetParent(start->levelUI->GetNode());
    node->SetLocalPosition(engine::Vec3::Zero());
    node->SetLocalEulerAngles(engine::Vec3::Zero());
    node->SetLocalScale(engine::Vec3::One());
    node->SetPosition(canvasPoint);
    effect->SetIcon(AssetLoaderUtils::GetSprite(AssetLoaderUtils::featureIcon_prefix, "fetureIcon_" + iconName));
    return effect;
}
