#pragma once

#include "board/ILiveContent.h"
#include "engine/Routine.h"

namespace Vexmor::GameCore {

// The end-of-level bonus that turns the moves left into bombs; the level's bonus mode runs Logic.
class CompleteBonus : public ILiveContent {
public:
    virtual bool IsComplete() const { return true; }
    virtual engine::Routine Logic() { co_return; }
};

}  // namespace Vexmor::GameCore
