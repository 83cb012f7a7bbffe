#pragma once

#include "level/IBooster.h"

namespace Vexmor::GameCore {

// Extra moves bought on the fail panel.
class AddMoveBooster final : public IBooster {
public:
    int count = 5;
};

}  // namespace Vexmor::GameCore
