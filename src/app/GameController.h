#pragma once

#include "assets/ApplicationQuit.h"
#include "assets/UpgradeInfo.h"
#include "core/Singletons.h"
#include "engine/Routine.h"

// The application controller of the first scene: runs the start-up routine, which brings every
// service up in order and then moves to "StartScene", and marks the application's shut-down.
class GameController final : public S_Singleton<GameController> {
public:
    // What the version check found.
    using UpgradeInfo = Framework::Asset::UpgradeInfo;

    // Set when the application quits; loads then return nothing and give-backs do nothing.
    static inline bool& ApplicationQuit = Framework::Asset::ApplicationQuit;

    // Back to "StartScene" with a fresh start reply; the caller runs it on a host of its own.
    static engine::Routine Restart();
    // The debug console, when the configuration's debug flag is on.
    void InitDebugCanvas();
    void StartGame() {}

    // Social SDK handlers that nothing registers.
    void OnSocialInit(bool initialised);
    void OnGameShown(bool isGameShown);

    // The start-up routine, started when the controller is created.
    engine::Routine InitGame();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
};
