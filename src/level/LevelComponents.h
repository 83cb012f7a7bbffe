#pragma once

// Registers the level session's component types that templates name: the rule, the goals and the
// session assistant.
void RegisterLevelComponents();
