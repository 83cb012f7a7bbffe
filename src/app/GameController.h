#pragma once

#include <string>

#include "core/Singletons.h"
#include "engine/Routine.h"

// The application controller of the first scene: runs the start-up routine, which brings every
// service up in order and then moves to "StartScene", and marks the application's shut-down.
class GameController final : public S_Singleton<GameController> {
public:
    // What the version check found.
    class UpgradeInfo final {
    public:
        int appUpdateType = 0;    // 0 none, 1 forced, 2 optional application update
        int assetUpdateType = 0;  // 1: the assets must be updated
        std::string appUrl;
        std::string assetUrl;
        std::string appVersion;
        std::string assetVersion;
        std::string noticeTitle;
        std::string noticeContent;  // empty: no notice
    };

    // Set when the application quits; loads then return nothing and give-backs do nothing.
    static inline bool ApplicationQuit = false;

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
