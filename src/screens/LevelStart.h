#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "screens/UILevelMenu.h"

// The level scene's start component: it opens the level screen as soon as it is created.
class LevelStart : public engine::Component {
public:
    engine::Ref<UILevelMenu> levelUI;

    // Logs an error when read before one exists, and answers anyway.
    static LevelStart* main();
    // Whether one exists, without the error line.
    static bool HasMain() { return static_cast<bool>(_main); }

protected:
    void OnCreate() override;
    void OnDestroy() override {
        if (_main.Get() == this) _main.Reset();
    }

private:
    // Without a level screen the session still starts, as the screen would have started it.
    engine::Routine StartWithoutScreen();
    static inline engine::Ref<LevelStart> _main;
};
