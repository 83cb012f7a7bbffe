#pragma once

// Registers the component types of the start-up: the controller, the start and level scene
// components and the update panels.
void RegisterStartUpComponents();
