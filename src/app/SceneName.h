/*
 * Compile-time strings that name the scenes for registering and loading; MatchScene is the one
 * whose text, "Game", differs from its identifier.
 */
#pragma once

// Names of the game's scenes.
class SceneName final {
public:
    static constexpr const char* InitScene = "InitScene";
    static constexpr const char* StartScene = "StartScene";
    static constexpr const char* HomeScene = "HomeScene";
    static constexpr const char* ShootScene = "ShootScene";
    static constexpr const char* MatchScene = "Game";
    static constexpr const char* IntermediaScene = "IntermediaScene";
};
