#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sdk::debugconsole {

// The in-game debug console stand-in: once initialised, options can be bound and invoked by name.
class DebugConsole final {
public:
    struct Option {
        std::string category;
        std::string name;
        std::function<void()> action;
    };

    static void Init();
    static bool Initialized();
    // Ignored before Init; a second option of the same name replaces the first.
    static void AddOption(const std::string& category, const std::string& name, std::function<void()> action);
    // False when no such option is bound.
    static bool Invoke(const std::string& category, const std::string& name);
    static const std::vector<Option>& Options();
};

}  // namespace sdk::debugconsole
