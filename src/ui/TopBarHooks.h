#pragma once

#include <functional>

class BaseUI;

// What the top bar reads of the player's coins and lives, and how a home-bar tap turns the home
// screen. The profile, the lives service and the home screen sit above the panel framework and fill
// these at start-up; unset, a count reads 0, no infinite-life period runs and the tap does nothing.
struct TopBarHooks {
    static inline std::function<int()> coins;
    static inline std::function<int()> energy;
    static inline std::function<int()> lifeMaxCount;
    static inline std::function<bool()> infiniteLife;
    // Seconds left of the running infinite-life period, and until the next life comes back.
    static inline std::function<int()> remainInfiniteSecond;
    static inline std::function<int()> remainRecoverSecond;
    // Selects the tab of the home screen panel's tab bar, when it has one.
    static inline std::function<void(BaseUI& home, int tab)> selectHomeTab;

    static int Read(const std::function<int()>& hook) { return hook ? hook() : 0; }
};
