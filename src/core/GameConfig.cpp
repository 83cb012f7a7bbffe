/*
 * Gives the process one lazily built settings object and the camera sizes stored in preferences.
 * Inst builds the object with its defaults, then overlays the JSON asset's values, so a failed
 * load leaves the defaults in place. The server type and camera sizes also live in engine
 * preferences, which outlast Unload, while the object and the cached sizes do not. An engine reset
 * runs Unload through a hook registered at static initialisation.
 */
#include "core/GameConfig.h"

#include <string>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"

namespace {

template <class T>
void Read(const nlohmann::ordered_json& doc, const char* key, T& field) {
    // T is deduced from the field, so one helper serves the string, int and bool settings.
    engine::ReadJsonField(doc, key, field, "GameConfig");
}

const bool kResetRegistered = [] {
    engine::Engine::AddResetHook([] { GameConfig::Unload(); });
    return true;
}();

}  // namespace

GameConfig* GameConfig::Inst() {
    if (!_instance) {
        (void)kResetRegistered;
        // Stored before the load, so a broken asset is tried and logged once, not on each call;
        // Unload allows another try.
        _instance = std::make_unique<GameConfig>();
        auto doc = engine::Resources::LoadJson(ConfigurationControllerPath);
        if (!doc || !doc->is_object()) {
            engine::Log::Error("GameConfig: settings asset " + ConfigurationControllerPath +
                               " is missing or broken; using defaults");
        } else {
            Read(*doc, "Appid", _instance->Appid);
            Read(*doc, "Pver", _instance->Pver);
            Read(*doc, "serverType", _instance->_serverType);
            Read(*doc, "Tervane_Gateway", _instance->Tervane_Gateway);
            Read(*doc, "Local_Gateway", _instance->Local_Gateway);
            Read(*doc, "DebugEnable", _instance->DebugEnable);
            Read(*doc, "UseDebugLevel", _instance->UseDebugLevel);
            Read(*doc, "RewardSucess", _instance->RewardSucess);
            Read(*doc, "CurrentBuildNumber", _instance->CurrentBuildNumber);
            Read(*doc, "HideGuide", _instance->HideGuide);
            Read(*doc, "autoPilot", _instance->autoPilot);
            Read(*doc, "giveContinueWinBonus", _instance->giveContinueWinBonus);
        }
    }
    return _instance.get();
}

void GameConfig::Unload() {
    // Pointers handed out by earlier Inst calls dangle from here on.
    _instance.reset();
    _defaultCameraSize = 0;
    _aimCameraSize = 0;
}

int GameConfig::serverType() const {
    if (engine::Prefs::HasKey(ServerTypeKey)) return engine::Prefs::GetInt(ServerTypeKey);
    return _serverType;
}

void GameConfig::setServerType(int type) {
    engine::Prefs::SetInt(ServerTypeKey, type);
    // The field follows the preference, though serverType reads the preference first once it is
    // stored.
    _serverType = type;
}

namespace {
float CachedSize(float& cache, const std::string& key, float fallback) {
    // Zero means not read yet. With nothing stored and a fallback of 30, the first call caches 30
    // and later calls skip the preferences.
    if (cache > 0) return cache;
    cache = engine::Prefs::GetFloat(key, fallback);
    return cache;
}
}  // namespace

float GameConfig::defaultCameraSize() { return CachedSize(_defaultCameraSize, defaultCameraSizeKey, defaultCamSize_const); }

void GameConfig::setDefaultCameraSize(float size) {
    _defaultCameraSize = size;
    engine::Prefs::SetFloat(defaultCameraSizeKey, size);
}

float GameConfig::aimCameraSize() { return CachedSize(_aimCameraSize, aimCameraSizeKey, aimCamSize_const); }

void GameConfig::setAimCameraSize(float size) {
    _aimCameraSize = size;
    engine::Prefs::SetFloat(aimCameraSizeKey, size);
}
