#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <functional>

namespace engine {
class Engine;
class Sprite;
class Window;
}  // namespace engine

// Command line of the chipfall executable.
struct ApplicationOptions {
    bool headless = false;
    int frames = 0;  // headless: frames to step at 1/60 s; 0 runs until the game quits
    uint32_t seed = 1;
    std::string dataDir;  // persistent folder; default beside the executable
    int shotsEvery = 0;      // window: with screenshot, also one numbered PNG every this many seconds
    std::string screenshot;  // window: a PNG of the last frame drawn, written when the run ends
    std::string openPanel;   // a panel template opened over the home screen once it stands
    std::string clickPath;   // a button pressed by its node path, once the screen stands
    std::string storeOutcome;  // what the stand-in store does with purchases (bought, cancelled, ...)
    std::string adOutcome;     // what the stand-in ad network does with a rewarded video (shown, ...)
    std::string buy;           // a store product bought once the home screen stands

    static std::optional<ApplicationOptions> Parse(int argc, char** argv);
};

// Boots the engine with the first scene and runs it; returns the process exit code.
int RunApplication(const ApplicationOptions& options);

// A step hook for a window run that saves FILE-001.png, FILE-002.png, ... (FILE being screenshot
// without ".png") every `every` seconds of real time; empty when either is unset.
std::function<void()> NumberedScreenshots(engine::Engine& engine, engine::Window& window, const std::string& screenshot,
                                          int every);

// Every option of the chipfall executable.
void PrintUsage(std::FILE* to);
bool WantsHelp(int argc, char** argv);
// The window's pictures, through the resource cache once it is up.
std::shared_ptr<engine::Sprite> LoadWindowSprite(const std::string& path);
