#pragma once

#include <cstdint>
#include <string>
#include <vector>

// "chipfall --headless --play N --taps largest [--seed S] [--data DIR]": the real start-up, then N
// level attempts in a row with the scripted player, each started from the home scene through the home
// page's start button and the level start panel, with the saved game kept as a player's is. A run
// started again on the same data folder goes on from the level the saved game reached.
bool IsPlayRunCommand(int argc, char** argv);
int RunPlayRun(int argc, char** argv);
