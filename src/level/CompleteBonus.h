#pragma once

#include "board/ILiveContent.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

// Base of the end-of-level bonuses; the level's bonus mode skips the bonus when IsComplete answers
// true, else runs Logic and waits for it.
class CompleteBonus : public ILiveContent {
public:
    virtual engine::Routine Logic() = 0;
    // Nothing, or nothing more, to do.
    virtual bool IsComplete() const = 0;
};

}  // namespace Vexmor::GameCore
