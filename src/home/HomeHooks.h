#pragma once

// Fills the hooks of the lower folders that the home screens answer: the lives service of the profile,
// the top bar's coins, lives and the home screen's tab bar, and the fail panel's lucky wheels and
// its look at today's daily target.
void InstallHomeHooks();
