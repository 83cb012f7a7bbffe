#pragma once

// Builds the first scene "InitScene": the panel root with its layers, dimmer and splash, the scene
// changer, the panel animations and, last, the application controller, whose creation starts start-up.
void BuildInitScene();

