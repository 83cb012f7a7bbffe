#pragma once

#include "board/ILiveContent.h"
#include "engine/Math.h"

namespace Vexmor::GameCore {

// What the board's input routine feeds each frame: the running level's rule implements it.
class BoardRule : public ILiveContent {
public:
    // One frame of touch input, the point in board coordinates.
    virtual void Control(bool isBegan, bool isPress, bool IsOverUI, engine::Vec2 point) = 0;
    // One autopilot move.
    virtual void Control() = 0;
};

}  // namespace Vexmor::GameCore
