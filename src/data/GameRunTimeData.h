#pragma once

#include <cstdint>

#include "core/Singletons.h"

// Flags of this run only, never stored: the home screen and the promotions use them to order their
// automatic pop-ups within a run.
class GameRunTimeData final : public D_Singleton<GameRunTimeData> {
public:
    // How often the home page was entered in this run.
    int32_t EnterHomeCount = 0;
    bool finishLoginRewardPanelAutoPop = false;
    bool finishFirstSalePromotionPanelAutoPop = false;
    bool finishPurchaseRewardPanelAutoPop = false;
};
