#pragma once

#include <functional>
#include <optional>

#include "engine/Routine.h"

namespace Vexmor::GameCore {

// Waits until the predicate has held without a break for more than delay seconds of game time;
// one false frame starts the count again. Yield it as a std::shared_ptr.
class WaitWithDelay final : public engine::WaitCondition {
public:
    WaitWithDelay(std::function<bool()> predicate, float delay)
        : delay(delay), predicate(std::move(predicate)) {}

    bool KeepWaiting() override;

    std::optional<double> lastTrue;
    float delay;
    std::function<bool()> predicate;
};

}  // namespace Vexmor::GameCore
