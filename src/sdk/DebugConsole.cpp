/*
 * Keeps a list of named options that run an action or read and write a value through callbacks.
 * Init must come first, because AddOption and AddValue drop what they are given before it. Get,
 * Set and Invoke look the entry up by category and name and call the matching function, if the
 * entry has one.
 */
#include "sdk/DebugConsole.h"

#include <algorithm>
#include <utility>

#include "engine/PerRun.h"

namespace sdk::debugconsole {
namespace {

struct State {
    bool initialized = false;
    std::vector<DebugConsole::Option> options;
};

engine::PerRun<State> state;

State& S() {
    return state.Get([] { return State{}; });
}

// Category and name together form the key, so the same name may appear in two categories. The
// iterator is good only until options next changes.
std::vector<DebugConsole::Option>::iterator Find(const std::string& category, const std::string& name) {
    auto& options = S().options;
    return std::find_if(options.begin(), options.end(),
                        [&](const DebugConsole::Option& o) { return o.category == category && o.name == name; });
}

}  // namespace

void DebugConsole::Init() {
    S().initialized = true;
}

bool DebugConsole::Initialized() {
    return S().initialized;
}

void DebugConsole::AddOption(const std::string& category, const std::string& name, std::function<void()> action) {
    if (!S().initialized) return;
    // A match is overwritten in place, so the option keeps its position in the list.
    auto it = Find(category, name);
    if (it != S().options.end())
        *it = Option{category, name, std::move(action), {}, {}};
    else
        S().options.push_back({category, name, std::move(action), {}, {}});
}

void DebugConsole::AddValue(const std::string& category, const std::string& name, std::function<std::string()> get,
                            std::function<bool(const std::string&)> set) {
    if (!S().initialized) return;
    // The action stays empty, so Invoke answers false for a value, just as Get and Set find
    // nothing on an option added with AddOption.
    Option option{category, name, {}, std::move(get), std::move(set)};
    auto it = Find(category, name);
    if (it != S().options.end())
        *it = std::move(option);
    else
        S().options.push_back(std::move(option));
}

std::optional<std::string> DebugConsole::Get(const std::string& category, const std::string& name) {
    auto it = Find(category, name);
    if (it == S().options.end() || !it->get) return std::nullopt;
    // Called through a copy, because the callback may add options, which can move or overwrite the
    // entry that holds it.
    auto get = it->get;
    return get();
}

bool DebugConsole::Set(const std::string& category, const std::string& name, const std::string& text) {
    auto it = Find(category, name);
    if (it == S().options.end() || !it->set) return false;
    auto set = it->set;
    return set(text);
}

bool DebugConsole::Invoke(const std::string& category, const std::string& name) {
    auto it = Find(category, name);
    if (it == S().options.end() || !it->action) return false;
    // Copied for the same reason as in Get: the action may rebind its own option while it runs.
    auto action = it->action;
    action();
    return true;
}

const std::vector<DebugConsole::Option>& DebugConsole::Options() {
    return S().options;
}

}  // namespace sdk::debugconsole
