#pragma once

// The panel root of the first scene: canvas, the three layers, the top bar's place "Canvas/Tips", the
// dimmer, the splash, the panel manager, the top bar and the transition player.
void BuildUIRoot();
