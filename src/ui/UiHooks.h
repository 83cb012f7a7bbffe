#pragma once

// Fills the hooks of the asset code with the panel framework: the tip, the update notice and the
// progress panel.
void InstallUiHooks();
