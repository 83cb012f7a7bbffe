#pragma once

// Builds the level scene "Game": the panel root, the board's parent "Fight", the board settings and
// assistants, the input with its camera, the board camera and the level screen.
void BuildGameScene();
