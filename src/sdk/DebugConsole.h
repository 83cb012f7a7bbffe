#pragma once

#include <functional>
#include <optional>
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
        // A value option shows get() and takes new text through set(); an action has neither.
        std::function<std::string()> get;
        std::function<bool(const std::string&)> set;
    };

    static void Init();
    static bool Initialized();
    // Ignored before Init; a second option of the same name replaces the first.
    static void AddOption(const std::string& category, const std::string& name, std::function<void()> action);
    // An editable value; set answers false for text it can't take. Ignored before Init.
    static void AddValue(const std::string& category, const std::string& name, std::function<std::string()> get,
                         std::function<bool(const std::string&)> set);
    // False when no such option is bound.
    static bool Invoke(const std::string& category, const std::string& name);
    // Nullopt when no such value is bound.
    static std::optional<std::string> Get(const std::string& category, const std::string& name);
    // False when no such value is bound or it refused the text.
    static bool Set(const std::string& category, const std::string& name, const std::string& text);
    static const std::vector<Option>& Options();
};

}  // namespace sdk::debugconsole
