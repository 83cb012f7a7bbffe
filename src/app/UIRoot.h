#pragma once

// The panel root of the first scene: canvas, the three layers, the dimmer, the splash and the panel
// manager.
void BuildUIRoot();
