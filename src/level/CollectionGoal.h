#pragma once

#include <cstdint>
#include <string>

#include "level/ILevelGoal.h"

// Counts the pieces of one element (a blocker, say) as they are destroyed.
class CollectionGoal : public ILevelGoal {
public:
    // Counter template name.
    std::string counter;
    std::string collectionEffect;
    // Object name of the counted piece.
    std::string target;
    // Count the pieces still on the board instead of a number from the file.
    bool toDestroyAllTargets = false;
    bool refreshEveryRound = false;
    std::int32_t count = 0;
    std::int32_t totalCount = 0;
    std::int32_t collectCount = 0;
    std::int32_t whenFinish = 0;
    engine::Ref<TargetCounter> _counter;
    engine::Vec3 _counterPosition{};

    void SetInfo(std::shared_ptr<LevelGoalInfo> record, SessionInfo* session) override;
    engine::Event<>* GetControlEvent() override { return nullptr; }
    bool IsFailed() override { return false; }
    bool IsComplete() override;
    void ShowValue(TargetCounter* counter) override;
    std::vector<TargetCounter*> GetCurrentCounters(SessionInfo* session, bool isTarget) override;
    std::vector<TargetCounter*> GetPreviewCounters(ILevelGoal* goal, const LevelDesign& design, LevelGoalInfo& record,
                                                   PreviewType type) override;
    std::int32_t GetAssess(Vexmor::GameCore::Slot* slot) override;
    std::string GetInfo() override;
    std::string GetProgressInfo(std::int32_t usedMoves) override;
    std::int32_t GetDirection() { return 0; }
    std::int32_t ChangeDeepIndex() { return 0; }

    static std::int32_t GetElementCount(std::int32_t elementId);
    void OnSlotContentPrepareToDestroy(Vexmor::GameCore::ISlotContent* content);
    void OnSlotContentIncrease() { Control(); }
    void OnKill() override;

    // The counted piece: an instance of its template kept aside (not on the board); null without one.
    Vexmor::GameCore::ISlotContent* TargetContent();

private:
    std::int32_t goalId() const;
    engine::Ref<Vexmor::GameCore::ISlotContent> _target;
};
