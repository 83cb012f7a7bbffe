#pragma once

#include <vector>

#include "pieces/BombChips.h"

namespace Vexmor::GameCore {

// The colour bomb: every chip of its colour.
class NodeGrayBomb final : public BombChip {
public:
    std::vector<Slot*> GetExplodeScope() override;
};

}  // namespace Vexmor::GameCore
