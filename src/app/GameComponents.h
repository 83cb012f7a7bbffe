#pragma once

// Registers every component type of the game that templates may name. The app calls it at start-up and
// the content packer before it checks templates; each subsystem adds its types here.
void GameComponents();
