#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "ui/BaseUI.h"

// The component of "StartScene": clears what a previous pass left, logs in, applies the first-run
// defaults, starts the heartbeat and sends the player home or into level 1.
class StartScene final : public engine::Component {
public:
    engine::Routine InitData();

protected:
    void OnCreate() override;
    void OnBegin() override;
};

// The component of the level scene "Game": hides the start-up splash.
class GameScene final : public engine::Component {
protected:
    void OnBegin() override;
};

// The component of the home scene: hides the start-up splash, opens the empty bottom panel and the
// home screen, and starts the home music.
class HomeScene final : public engine::Component {
protected:
    void OnBegin() override;
};

// A fixed point of the start scene for patches; empty.
class GamePatcher final {
public:
    static void Patcher() {}
};

// A panel with no behaviour of its own; the home scene opens it first, so it lies at the bottom.
class UITest final : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/UITest";
};
