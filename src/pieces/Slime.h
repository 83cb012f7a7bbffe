#pragma once

namespace Vexmor::GameCore {

// The spreading slime blocker.
class Slime final {
public:
    // Set when slime was hit during a move; the level clears it after the move's reactions.
    static inline bool crushed = false;
};

}  // namespace Vexmor::GameCore
