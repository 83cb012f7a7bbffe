#pragma once

#include <string>

// Fills the hooks of the lower folders that the player data answers: the request envelope, the
// heartbeat's session, the table loader's account, the clock's server time, and the asset code's
// login body of the start request and analytics event of a version update.
void InstallDataHooks();

// The application channel's name as requests and analytics report it.
std::string AppChannelName();
