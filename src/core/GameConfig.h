#pragma once

#include <memory>
#include <string>

// The build's settings object, read from the built-in resources at "Settings/GameConfig".
class GameConfig final {
public:
    enum class ServerType { Tervane = 1, Local = 2 };

    static inline const std::string ConfigurationControllerPath = "Settings/GameConfig";
    static inline const std::string ServerTypeKey = "ServerTypeKey";
    static inline const std::string TargetPlatformName = "android";
    static constexpr float defaultCamSize_const = 30;
    static inline const std::string defaultCameraSizeKey = "defaultCameraSizeKey";
    static constexpr float aimCamSize_const = 10;
    static inline const std::string aimCameraSizeKey = "aimCameraSizeKey";

    // Loaded on first use; a missing or broken asset is logged and read as a fresh settings object.
    static GameConfig* Inst();
    // Drops the loaded asset so the next Inst reads it again.
    static void Unload();

    std::string Appid;
    std::string Pver;
    int _serverType = static_cast<int>(ServerType::Tervane);
    std::string Tervane_Gateway = "http://localhost:18088/qzr/";
    std::string Local_Gateway = "http://127.0.0.1:18088/qzr/";
    bool DebugEnable = false;
    bool UseDebugLevel = false;
    bool RewardSucess = false;
    std::string CurrentBuildNumber = "null";
    bool HideGuide = false;
    bool autoPilot = false;
    bool giveContinueWinBonus = true;

    // The "ServerTypeKey" preference when stored, else the asset's value. Any number but 1 and 2
    // selects no gateway.
    int serverType() const;
    void setServerType(int type);

    static float defaultCameraSize();
    static void setDefaultCameraSize(float size);
    static float aimCameraSize();
    static void setAimCameraSize(float size);

private:
    static inline std::unique_ptr<GameConfig> _instance;
    static inline float _defaultCameraSize = 0;
    static inline float _aimCameraSize = 0;
};
