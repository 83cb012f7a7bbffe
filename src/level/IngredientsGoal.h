/*
 * Declares the goals for ingredients leaving the board: one virtual method decides which chips
 * count, and the subclass overrides just that. A collected chip lowers targetCount and raises
 * collectCount, so the two add up to totalCount.
 */
#pragma once

#include <cstdint>
#include <string>

#include "level/ILevelGoal.h"

// Counts the ingredients that reach the bottom and leave the board.
class IngredientsGoal : public ILevelGoal {
public:
    // Still to collect; the goal is complete below 1.
    std::int32_t targetCount = 0;
    std::int32_t totalCount = 0;
    std::int32_t collectCount = 0;
    // Counter template name.
    std::string counter;
    std::string collectionEffect;
    engine::Ref<TargetCounter> _counter;
    engine::Vec3 _counterPosition{};

    void SetInfo(std::shared_ptr<LevelGoalInfo> record, SessionInfo* session) override;
    // No event to listen to: the counters are redrawn through Collect instead.
    engine::Event<>* GetControlEvent() override { return nullptr; }
    bool IsComplete() override { return targetCount < 1; }
    // This goal can't fail by itself; running out of moves is for the level rule to judge.
    bool IsFailed() override { return false; }
    void ShowValue(TargetCounter* counter) override;
    std::vector<TargetCounter*> GetCurrentCounters(SessionInfo* session, bool isTarget) override;
    std::vector<TargetCounter*> GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design, LevelGoalInfo& record,
                                                   PreviewType type) override;
    std::string GetInfo() override;
    std::string GetProgressInfo(std::int32_t usedMoves) override;
    std::int32_t GetAssess(Vexmor::GameCore::Slot* slot) override;
    void OnKill() override;

    virtual void OnContentDestroyed(Vexmor::GameCore::ISlotContent* content);

protected:
    void Collect(Vexmor::GameCore::ISlotContent* content, bool naturalSize);

private:
    // The one method subscribed for both classes; the virtual call inside picks the right filter.
    void Destroyed(Vexmor::GameCore::ISlotContent* content) { OnContentDestroyed(content); }
};

// Counts only the 2 x 2 ingredients.
class BigIngredientsGoal : public IngredientsGoal {
public:
    void OnContentDestroyed(Vexmor::GameCore::ISlotContent* content) override;
};
