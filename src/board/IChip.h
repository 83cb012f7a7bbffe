#pragma once

#include "board/ISlotContent.h"

namespace Vexmor::GameCore {

// A content that falls from cell to cell.
class IChip : public ISlotContent {
public:
    // Set by a gravity move; the chip lands when it arrives.
    bool toLand = false;

    void Reset() override {
        ISlotContent::Reset();
        toLand = false;
    }
    virtual void RefreshChainLayer() {}
};

}  // namespace Vexmor::GameCore
