#pragma once

// Fills the hooks of the lower folders that the application answers: the restart the login runs.
void InstallAppHooks();
