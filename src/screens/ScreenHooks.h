#pragma once

// Fills the hooks through which the board and the level reach the in-level screens, the level screen
// the goals' flights land on included.
void InstallScreenHooks();
