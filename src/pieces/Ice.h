#pragma once

namespace Vexmor::GameCore {

// The ice cover of a chip.
class Ice final {
public:
    // Set when ice was hit during a move; the level clears it after the move's reactions.
    static inline bool crushed = false;
};

}  // namespace Vexmor::GameCore
