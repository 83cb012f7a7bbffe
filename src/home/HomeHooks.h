#pragma once

// Fills the hooks of the lower folders that the home screens answer: the lives service of the profile,
// and the top bar's coins, lives and the home screen's tab bar.
void InstallHomeHooks();
