#pragma once

#include <string>

// The debug console's options: the player's level, coins, lives and stars, an infinite-life grant, the
// win-streak bonus switch and a reset of every stored key. Bound only when the console is set up, which
// start-up does only with the debug switch on.
class DebugOptions final {
public:
    static inline const std::string Category = "Debug";

    std::string Args2;
    // Seconds for AddInfiniteLife.
    std::string Args1;

    // Empties the preferences store and quits.
    void ClearCache();
    int Level();
    void Level(int value);
    int Coin();
    void Coin(int value);
    int Energy();
    void Energy(int value);
    int Star();
    void Star(int value);
    // Nothing when Args1 is not a whole number.
    void AddInfiniteLife();
    bool giveContinueWinBonus();
    void giveContinueWinBonus(bool value);

    // One instance bound to the console for as long as the console lives; nothing when it is not set up.
    static void Bind();
};
