#pragma once

// Fills the hooks of the lower folders that the tables answer: the goods icons of the shared helpers,
// the language and sound rows of the panel framework, and the reload of the tables after an asset update.
void InstallTablesHooks();
