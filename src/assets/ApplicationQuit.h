#pragma once

namespace Framework::Asset {

// Set when the application quits; loads then return nothing and give-backs do nothing. The
// application controller sets it (as GameController::ApplicationQuit).
inline bool ApplicationQuit = false;

}  // namespace Framework::Asset
