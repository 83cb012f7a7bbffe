#pragma once

// The in-level panels the session opens, by template path; each panel class takes its path from here.
namespace LevelPanels {

// The goal banner; the session start waits until it has closed.
inline constexpr const char* kGameTargetPanel = "Match3Submodule/Export/publicPanel/GameTargetPanel";
// The goals-complete banner; the session closes it itself.
inline constexpr const char* kAllGoalCompletePanel = "Match3Submodule/Export/publicPanel/AllGoalCompletePanel";
// The win panel: arguments (score, stars).
inline constexpr const char* kGameWinPanel = "Match3Submodule/Export/publicPanel/GameWinPanel";
// The no-solution panel.
inline constexpr const char* kGameRetryPanel = "Match3Submodule/Export/publicPanel/GameRetryPanel";
// The extra-moves offer when the moves are used up.
inline constexpr const char* kGameFailPanel = "Match3Submodule/Export/publicPanel/GameFailPanel";
// The level start panel; the session opens it in retry mode after a loss.
inline constexpr const char* kGameStartPanel = "Match3Submodule/Export/publicPanel/GameStartPanel";

}  // namespace LevelPanels
