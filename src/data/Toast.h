#pragma once

#include <string>

// Shows the shared toast with the text of a language key in the current language, and writes the
// key to the debug log.
void ShowToast(const std::string& languageKey);
