/*
 * Logs the key, then shows its translation if a UI manager exists.
 */
#include "data/Toast.h"

#include <exception>

#include "core/DebugUtil.h"
#include "ui/LanguageTool.h"
#include "ui/UIManager.h"

namespace {

// The panel framework's toast, once it offers one.
template <class Manager>
void ShowMessage(Manager* manager, const std::string& text) {
    // The requires test works because this is a template: for a manager type without ShowMessage
    // the body is empty.
    if constexpr (requires { manager->ShowMessage(text); }) manager->ShowMessage(text);
}

}  // namespace

void ShowToast(const std::string& languageKey) {
    // Comes before the null check, so the key is logged even without a UI.
    DebugUtil::Log("Toast: " + languageKey);
    auto* ui = UIManager::Inst();
    if (!ui) return;
    try {
        ShowMessage(ui, LanguageTool::Get(languageKey));
    } catch (const std::exception& e) {
        DebugUtil::LogError("Toast " + languageKey + " failed: " + e.what());
    }
}
