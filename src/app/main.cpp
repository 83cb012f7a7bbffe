/*
 * Picks the run mode from the command line: help wins over a play run, then level play, then the
 * application; unparsable options exit with 2.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Application.h"
#include "app/LevelPlay.h"
#include "app/PlayRun.h"

int main(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        PrintUsage(stdout);
        return 0;
    }
    if (IsPlayRunCommand(argc, argv)) return RunPlayRun(argc, argv);
    if (IsLevelPlayCommand(argc, argv)) return RunLevelPlay(argc, argv);
    auto options = ApplicationOptions::Parse(argc, argv);
    if (!options) return 2;
    return RunApplication(*options);
}
