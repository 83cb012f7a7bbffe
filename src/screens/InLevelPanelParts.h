#pragma once

#include <string>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "level/LevelRule.h"
#include "level/SessionInfo.h"
#include "ui/LanguageTool.h"
#include "ui/UiTables.h"

namespace inlevel {

// Binds the click once, however often the panel opens.
inline void Bind(const engine::Ref<engine::ui::Button>& button, const engine::Delegate<void()>& click) {
    if (!button) return;
    button->Clicked().RemoveListener(click);
    button->Clicked().AddListener(click);
}

inline void Unbind(const engine::Ref<engine::ui::Button>& button, const engine::Delegate<void()>& click) {
    if (button) button->Clicked().RemoveListener(click);
}

// The text of a language key; empty while the tables are not read yet (a panel opened that early
// shows no text rather than failing its opening).
inline std::string Text(const std::string& key) { return UiTables::Inited() ? LanguageTool::Get(key) : std::string(); }

// The bonus, a win or a loss under way, or goals already complete: the level cannot be left.
inline bool LevelIsEnding() {
    SessionInfo* session = SessionInfo::current();
    if (!session) return false;
    const PlayingMode mode = session->rule ? session->rule->GetMode() : PlayingMode::NA;
    if (mode == PlayingMode::Bonus || mode == PlayingMode::YouWin || mode == PlayingMode::YouLose) return true;
    return session->IsCompleteTarget();
}

}  // namespace inlevel
