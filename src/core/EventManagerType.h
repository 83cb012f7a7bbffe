#pragma once

#include <cstdint>
#include <string>

// Keys of the in-level event bus.
enum class EventManagerType : int32_t {
    PopShowTargetViewClose = 0,
    ClickSlot = 1,
    ClickBomb = 2,
    CombineBomb = 3,
    ColorCollectionGoalArrive = 4,
    PassOneSecond = 5,
    LevelCreated = 6,
    BubbleFishDie = 7,
    MoveCountChange = 8,
    ScoreChange = 9,
    LevelComplete = 10,
    LevelBonus = 11,
    LevelBonusStep = 12,
    BoosterOver = 13,
    BoosterSelected = 14,
    BoosterLaunch = 15,
    BoosterCancle = 16,
    BoosterFailed = 17,
    BuyBoosterSuccess = 18,
};

// The enumerator's own name ("ClickSlot"); the number as text for a value outside the list.
std::string EventManagerTypeName(EventManagerType type);
