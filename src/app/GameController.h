#pragma once

// The application controller of the first scene. The start-up sequence grows here; for now it holds
// the application-quitting flag that the resource cache reads.
class GameController final {
public:
    // Set when the application quits; loads then return nothing and give-backs do nothing.
    static inline bool ApplicationQuit = false;
};
