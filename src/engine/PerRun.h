#pragma once

#include <optional>
#include <utility>

#include "engine/Engine.h"

namespace engine {

// Process-wide state that starts fresh with each run of the engine: made on first use, dropped
// when the engine is torn down. Declare it as a function-local or namespace-scope static.
template <class T>
class PerRun final {
public:
    template <class Make>
    T& Get(Make&& make) {
        if (!value_) {
            if (!registered_) {
                registered_ = true;
                Engine::AddResetHook([this] { value_.reset(); });
            }
            value_.emplace(std::forward<Make>(make)());
        }
        return *value_;
    }
    bool Has() const { return value_.has_value(); }
    void Reset() { value_.reset(); }

private:
    std::optional<T> value_;
    bool registered_ = false;
};

}  // namespace engine
