/*
 * Opens the level screen when the level scene is created, and starts the session itself after a
 * short wait if that screen fails to open.
 */
#include "screens/LevelStart.h"

#include "engine/Log.h"
#include "level/SessionAssistant.h"
#include "ui/UIManager.h"

LevelStart* LevelStart::main() {
    if (!_main) engine::Log::Error("LevelStart 没有初始化，所有逻辑在LevelStart初始化后执行");
    return _main.Get();
}

void LevelStart::OnCreate() {
    // Set before ShowUI, so code running while the screen opens can already reach main().
    _main = this;
    UIManager* ui = UIManager::Inst();
    levelUI = ui ? dynamic_cast<UILevelMenu*>(ui->ShowUI(UILevelMenu::kPath)) : nullptr;
    if (!levelUI) {
        engine::Log::Error("LevelStart: the level screen " + UILevelMenu::kPath + " did not open; playing without it");
        StartRoutine(StartWithoutScreen());
    }
}

engine::Routine LevelStart::StartWithoutScreen() {
    co_yield engine::WaitSeconds{0.1};
    SessionAssistant::Initialize();
}
