#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "level/ILevelAnimStateMachine.h"

namespace engine {
class Node;
}

// What the level rule asks of the level scene's board, camera and screens; each does nothing when the
// scene lacks the part.
namespace LevelScene {

// The board builder's routine for the session's design.
engine::Routine CreateField();
void RemoveField();
// Resets the camera depths and fits the cameras to the board.
void ShowField();

// What the in-level screens fill at start-up (InstallScreenHooks); an entry left empty does nothing and
// answers as noted.
struct ScreenHooks {
    // The goal banner's flag: false while the banner is up, true once it has closed. Unset, the banner
    // counts as closed.
    std::function<void(bool)> setGoalBannerEnd;
    std::function<bool()> goalBannerEnd;
    // Starts the level's tutorial, if it has one.
    std::function<void(std::int32_t)> startLevelGuide;
    // A new mascot state machine; unset, none.
    std::function<std::unique_ptr<ILevelAnimStateMachine>()> newLevelAnimStateMachine;
    // The start panel's argument for retry mode; unset, none (the panel opens in its start mode).
    std::function<std::any()> retryStartArgument;
    // The level screen's bonus skip hint and its top and bottom bars.
    std::function<void(bool)> showSkipTip;
    std::function<void()> hideBars;
    // The top bar's moves text, where the end-of-level bonus's flights start; unset or without a
    // level screen, null.
    std::function<engine::Node*()> movesCounter;
};
ScreenHooks& Screens();

void GoalBannerEnd(bool end);
bool GoalBannerEnd();
void StartLevelGuide(std::int32_t level);
std::unique_ptr<ILevelAnimStateMachine> NewLevelAnimStateMachine();
std::any RetryStartArgument();
void ShowSkipTip(bool show);
// Hides the level screen's top and bottom bars.
void HideBars();
engine::Node* MovesCounter();

}  // namespace LevelScene
