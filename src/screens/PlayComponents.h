#pragma once

// The components of a level in play: board input, camera and cell display, the move animator, the
// booster runner and the level's panels.
void RegisterPlayComponents();
