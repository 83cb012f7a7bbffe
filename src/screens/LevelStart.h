#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "screens/UILevelMenu.h"

// The level scene's start component; it holds the open level screen.
class LevelStart : public engine::Component {
public:
    engine::Ref<UILevelMenu> levelUI;

    // Logs an error when read before one exists, and answers anyway.
    static LevelStart* main();
    // Whether one exists, without the error line.
    static bool HasMain() { return static_cast<bool>(_main); }

protected:
    void OnCreate() override { _main = this; }
    void OnDestroy() override {
        if (_main.Get() == this) _main.Reset();
    }

private:
    static inline engine::Ref<LevelStart> _main;
};
