#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/ILiveContent.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

class LevelDesign;
class LevelGoalInfo;
class SessionInfo;
class TargetCounter;

namespace Vexmor::GameCore {
class ContentSound;
class ISlotContent;
class Slot;
}  // namespace Vexmor::GameCore

// Base of a level's goals: made by the board builder from the goal records, they count what the
// player has to do, drive the goal counters and tell the session when they are complete.
class ILevelGoal : public Vexmor::GameCore::ILiveContent {
public:
    enum class PreviewType : std::int32_t { Target = 0, Complete = 1, Current = 2 };

    std::vector<engine::Ref<TargetCounter>> counters;
    engine::Ref<Vexmor::GameCore::ContentSound> sound;
    engine::Event<>* control = nullptr;
    std::shared_ptr<LevelGoalInfo> goalInfo;

    void Initialize() override;
    void OnKill() override;

    virtual bool IsComplete() = 0;
    virtual bool IsFailed() = 0;
    virtual engine::Event<>* GetControlEvent() = 0;
    virtual std::vector<TargetCounter*> GetCurrentCounters(SessionInfo* session, bool isTarget) = 0;
    virtual std::vector<TargetCounter*> GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design,
                                                           LevelGoalInfo& record, PreviewType type) = 0;
    virtual void SetInfo(std::shared_ptr<LevelGoalInfo> record, SessionInfo* session);
    virtual std::string GetInfo() { return {}; }
    virtual std::string GetProgressInfo(std::int32_t) { return {}; }
    virtual void ShowValue(TargetCounter* counter) = 0;
    virtual std::int32_t GetAssess(Vexmor::GameCore::Slot* slot) = 0;

    void SubsribeToUpdate(TargetCounter* counter);
    // Drops the counters that are gone, refreshes the others and stops listening once complete.
    void Control();
    void ForceUpdateCounters() { Control(); }

    // An instance of a counter template, its goal set to this goal; null when the template is missing.
    template <class T>
    T* NewCounter(const std::string& templateName);

    // A board point on the level screen's canvas.
    static engine::Vec3 ToCanvasPoint(const engine::Vec3& world);
    // The collect score of the content's element.
    static std::int32_t CollectScore(std::int32_t elementId);
    // The goal icon name of an element's table row, "" when it has none.
    static std::string GoalIconOf(std::int32_t elementId);
    // Whether the game has a goal template of this name that carries a goal.
    static bool HasTemplate(const std::string& prefabName);

protected:
    void Unsubscribe();
    bool subscribed_ = false;
};
