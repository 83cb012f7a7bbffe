#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/ILiveContent.h"
#include "board/ItemColor.h"
#include "board/OrderedMap.h"
#include "board/Side.h"
#include "level/PlayingMode.h"

// Base of the object that runs a level: the move budget, the current mode and the colour choice the
// session uses while baking. Made from the rule template for every session.
class LevelRule : public Vexmor::GameCore::ILiveContent {
public:
    enum class GenerationType : std::int32_t { AllUnkonwn = 0, EvenSlots = 1, OddSlots = 2, EvenFinal = 3 };

    using ItemColor = Vexmor::GameCore::ItemColor;
    using NeighbourColors = Vexmor::GameCore::OrderedMap<Vexmor::GameCore::Side, ItemColor>;

    bool targetIsReached = false;
    bool isSkip = false;
    bool shuffling = false;
    bool combinating = false;
    float LevelStartTime = 0;
    std::int32_t TotalMoves = 0;
    std::int32_t UsedMoves = 0;
    std::int32_t RemainMoves = 0;
    bool matching = false;
    PlayingMode mode = PlayingMode::NA;
    std::int32_t LittleMatchCount = 0;
    bool gameFailedAfterShuffle = false;
    static inline bool gameFailUsedEnergy = false;
    bool Initialized = false;
    bool GuideAppearIfHas = false;
    std::int32_t eachMoveReaction = -1;

    void Initialize() override;

    // Starts the session's routines.
    virtual void Run() {}
    virtual PlayingMode GetMode() const { return mode; }
    // Only from Wait; otherwise an error line and no change.
    void SetMode(PlayingMode value);
    // Null means "no colours to offer".
    virtual std::optional<std::vector<ItemColor>> ColorGeneration(const std::vector<ItemColor>& colors,
                                                                  const NeighbourColors& neighbours,
                                                                  GenerationType type) = 0;
};
