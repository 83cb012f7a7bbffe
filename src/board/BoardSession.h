#pragma once

#include "board/area.h"

namespace Vexmor::GameCore {

// What the board asks of the running session; the session sets current while it runs.
class BoardSession {
public:
    virtual ~BoardSession() = default;

    virtual bool isPlaying() const = 0;
    virtual bool beginGravity() const = 0;
    // The whole level rectangle, and the part in play.
    virtual area designArea() const = 0;
    virtual area activeArea() const = 0;
    virtual void AddScorePoint(int score) = 0;
    // A bomb explosion reached a cell.
    virtual void CountBoostEffect() {}

    static inline BoardSession* current = nullptr;
};

}  // namespace Vexmor::GameCore
