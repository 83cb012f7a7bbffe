#pragma once

// Fills the hooks of the lower folders that the application answers: the restart the login runs and
// the scene change of a level start.
void InstallAppHooks();
