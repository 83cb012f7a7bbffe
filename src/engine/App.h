/*
 * Gives static access to the current engine's options and services, so callers need not hold an
 * Engine. It keeps no state: each call looks up Engine::Current() again and so follows a change of
 * engine.
 */
#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {

// The application: folders, version, quitting and links.
class App final {
public:
    // Returns a reference, so copy the path if it must outlast the engine.
    static const std::string& PersistentDataPath() { return Engine::Current().Options().persistentPath; }
    static const std::string& StreamingAssetsPath() { return Engine::Current().Options().streamingPath; }
    static const std::string& ResourcesPath() { return Engine::Current().Options().resourcesPath; }
    static const std::string& ProjectDataPath() { return Engine::Current().Options().projectDataPath; }
    static const std::string& Version() { return Engine::Current().Options().version; }
    static bool IsDevelopmentMode() { return Engine::Current().Options().developmentMode; }
    static void Quit() { Engine::Current().Quit(); }
    static void OpenUrl(const std::string& url) { Engine::Current().OpenUrl(url); }
    static void SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }
};

}  // namespace engine
