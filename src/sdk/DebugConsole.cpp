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
    auto it = Find(category, name);
    if (it != S().options.end())
        it->action = std::move(action);
    else
        S().options.push_back({category, name, std::move(action)});
}

bool DebugConsole::Invoke(const std::string& category, const std::string& name) {
    auto it = Find(category, name);
    if (it == S().options.end() || !it->action) return false;
    auto action = it->action;
    action();
    return true;
}

const std::vector<DebugConsole::Option>& DebugConsole::Options() {
    return S().options;
}

}  // namespace sdk::debugconsole
