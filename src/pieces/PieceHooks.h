#pragma once

// Fills the hooks through which the level reaches the special pieces: the reactions, and the collection
// effect the goals' flights use.
void InstallPieceHooks();
