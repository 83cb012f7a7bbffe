#pragma once

#include <string>

#include "board/ILiveContent.h"

namespace Vexmor::GameCore {

// Base of every booster: in-level buttons, pre-level boosters and the extra moves. The session keeps
// the ones waiting to run (SessionInfo::mBooster) and the level rule runs them.
class IBooster : public ILiveContent {
public:
    std::string boosterSoundName;
};

}  // namespace Vexmor::GameCore
