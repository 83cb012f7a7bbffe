/*
 * Declares a level goal that wants a set number of chips for each of several colours. The maps are
 * its shared state: SetInfo fills them, the destroy handler counts down, and the counter, rating
 * and text methods read them. SetInfo comes first and OnKill last, since they open and close the
 * event subscription.
 */
#pragma once

#include <cstdint>
#include <string>

#include "board/ItemColor.h"
#include "board/OrderedMap.h"
#include "level/ILevelGoal.h"

class TargetCounterColor;

// Counts plain chips of given colours.
class ColorCollectionGoal : public ILevelGoal {
public:
    using ItemColor = Vexmor::GameCore::ItemColor;
    template <class V>
    using ColorMap = Vexmor::GameCore::OrderedMap<ItemColor, V>;

    // Counter template name.
    std::string counter;
    // Flying icon template name; empty: the count changes at once.
    std::string collectionEffect;
    // Number still to collect per colour; the destroy handler stops lowering it at zero.
    ColorMap<std::int32_t> colorTarget;
    // Starting numbers, kept so that progress can be worked out as total minus remaining.
    ColorMap<std::int32_t> colorTotalTarget;
    // Move count at which a colour was first reported finished, 0 until then.
    ColorMap<std::int32_t> colorUsedMove;
    // Landing places of the flying icons; filled only by GetCurrentCounters with isTarget set.
    ColorMap<engine::Ref<TargetCounterColor>> colorCounters;
    ColorMap<engine::Vec3> colorCountersPosition;

    static inline const char* const kEffectFailed = "collect effect  colorCounters is null";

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

    void OnSlotContentPrepareToDestroy(Vexmor::GameCore::ISlotContent* content);
    void OnKill() override;

private:
    std::int32_t Remaining(ItemColor color) const;
    void Arrived();
    void FlyIcon(Vexmor::GameCore::ISlotContent* content, ItemColor color);
};
