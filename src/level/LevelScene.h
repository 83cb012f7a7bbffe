#pragma once

#include "engine/Routine.h"

// What the level rule asks of the level scene's board, camera and screen; each does nothing when the
// scene lacks the part.
namespace LevelScene {

// The board builder's routine for the session's design.
engine::Routine CreateField();
void RemoveField();
// Resets the camera depths and fits the cameras to the board.
void ShowField();
void ShowSkipTip(bool show);
// Hides the level screen's top and bottom bars.
void HideBars();

}  // namespace LevelScene
