/*
 * Checks that the run-time flags survive a change of scene within one run and are back at their
 * defaults after the engine starts again.
 */
#include <gtest/gtest.h>

#include "data/GameRunTimeData.h"
#include "engine/Engine.h"
#include "support/EngineFixture.h"

class GameRunTimeDataTest : public testsupport::EngineTest {};

TEST_F(GameRunTimeDataTest, FlagsLastTheRunAndStartClearedInTheNext) {
    GetEngine().RegisterScene("Other", [] {});
    auto* data = GameRunTimeData::Inst();
    EXPECT_EQ(data->EnterHomeCount, 0);
    EXPECT_FALSE(data->finishLoginRewardPanelAutoPop);
    EXPECT_FALSE(data->finishFirstSalePromotionPanelAutoPop);
    EXPECT_FALSE(data->finishPurchaseRewardPanelAutoPop);
    data->EnterHomeCount = 2;
    data->finishLoginRewardPanelAutoPop = true;
    // The frame after the call lets the change of scene take place; the instance is then fetched
    // anew rather than read through the old pointer.
    GetEngine().LoadScene("Other");
    StepFrames(1);
    EXPECT_EQ(GameRunTimeData::Inst()->EnterHomeCount, 2);
    EXPECT_TRUE(GameRunTimeData::Inst()->finishLoginRewardPanelAutoPop);

    StartEngine(Options());
    EXPECT_EQ(GameRunTimeData::Inst()->EnterHomeCount, 0) << "never stored";
    EXPECT_FALSE(GameRunTimeData::Inst()->finishLoginRewardPanelAutoPop);
}
