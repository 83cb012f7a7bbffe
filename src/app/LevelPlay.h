#pragma once

#include <cstdint>
#include <string>

#include "engine/Engine.h"

// A level played headless by the scripted player: the game's content is started, the level entered
// through the level manager and played with largest-group taps until it ends.
struct LevelPlayResult {
    bool started = false;
    std::string outcome;  // "won", "lost" or "unfinished"
    std::int32_t movesUsed = 0;
    std::int32_t movesTotal = 0;
    std::int32_t score = 0;
    double gameSeconds = 0;
    std::int32_t specialsMade = 0;
    // BoardHash() as the level ended, before the board is removed.
    std::uint64_t boardHash = 0;
    std::string error;
};

// FNV-1a over every cell: its position, the element and colour of its chip, the element of its block.
std::uint64_t BoardHash();

// "chipfall --headless (--level N | --level-file PATH) (--taps largest | --autopilot) [--seed S] [--data DIR]".
bool IsLevelPlayCommand(int argc, char** argv);
int RunLevelPlay(int argc, char** argv);

// Engine options of a designer's run: the content beside the executable, in-memory prefs, the saved
// game folder (PersistentData beside the executable when empty).
engine::EngineOptions PlayEngineOptions(const std::string& dataDir, std::uint32_t seed);

// Bundles, resource cache, tables and the stored profile, as the start-up makes them ready. False when
// the bundles do not start.
bool StartContentForPlay(engine::Engine& engine);
// Plays the level (by number, or the level file when the path is not empty) for at most maxSeconds of
// game time, at 60 frames per game second; by largest-group taps, or by the autopilot.
LevelPlayResult PlayLevelHeadless(engine::Engine& engine, std::int32_t level, const std::string& levelFile,
                                  double maxSeconds = 900, bool autopilot = false);
