#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/SceneAssistant.h"
#include "core/Event.h"
#include "engine/Object.h"

namespace Vexmor::GameCore {

class ISlotContent;
class IChip;

// Two touching special chips that mix, and the mix they make. The chips are Feature template names,
// matched against the chips' object names; the mix is a Mix template name.
struct BombMix {
    std::string firstBomb;
    std::string secondBomb;
    std::string mix;
    bool operator==(const BombMix&) const = default;
};

// Board settings of the level scene, and the board's events.
class Project final : public SceneAssistant<Project> {
public:
    float chip_acceleration = 30;
    float chip_max_velocity = 27;
    float chip_start_velosity = 4.5f;
    float explosion_multiplier = 1;
    float slot_offset = 0.96f;
    float chip_mix_turnbig_time = 0.2f;
    float chip_mix_turnbig_gap = 30;
    float chip_mix_waiting_time = 0.32f;
    // Filled from kBombMixesPath when the component is created.
    std::vector<BombMix> bombMixes;

    static inline const std::string kBombMixesPath = "Match3Submodule/Export/Match/Main/BombMixes";

    static inline std::function<void()> update = [] {};
    static inline std::int32_t randomSeed = 0;

    static inline ::Event<ISlotContent*> onSlotContentDestroyed;
    static inline ::Event<ISlotContent*> onSlotContentPrepareToDestroy;
    static inline ::Event<> onSlotContentIncreate;
    static inline ::Event<> onSlotContentGenerated;
    static inline ::Event<> onChipCrush;
    static inline ::Event<> onStartWaitingNextMove;
    static inline ::Event<> onLevelComplete;
    static inline ::Event<> onLevelEnd;
    static inline ::Event<> onLevelFailed;
    static inline ::Event<> onAllTargetsIsReached;
    static inline ::Event<ISlotContent*> OnSingleTargetReached;
    static inline ::Event<> onScoreChanged;
    static inline ::Event<> onReachedTheStar;

    // Empties every event above.
    static void ClearDelegates();
    // The values in force during play.
    void init();
    // bombMixes from the content list; a missing or broken list leaves it empty, with a log line.
    void LoadBombMixes();
    // A JSON array of {"firstBomb", "secondBomb", "mix"}; null, with the reason, when it does not read.
    static std::optional<std::vector<BombMix>> ParseBombMixes(const std::string& text, std::string* error = nullptr);

protected:
    void OnCreate() override;
    void OnEnable() override { init(); }
    void OnUpdate() override {
        if (update) update();
    }
};

}  // namespace Vexmor::GameCore
